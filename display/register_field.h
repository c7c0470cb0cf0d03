#pragma once
// A register field: two hexadecimal digits, upper case as typed. Every edit
// goes to the core; the field shows the text and selection the core holds.
#include <QLineEdit>

namespace zk {
class RegisterFields;
}

class RegisterField : public QLineEdit {
    Q_OBJECT
public:
    RegisterField(zk::RegisterFields& fields, int reg, QWidget* parent);
    int reg() const { return reg_; }
    // The core changed the field's text.
    void showText();
    // The core asked for a caret or selection (taken after the current event).
    void requestSelection();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applySelection();

    zk::RegisterFields& fields_;
    int reg_;
};
