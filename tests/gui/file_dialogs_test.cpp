// The file dialogs: their filters, the extension a bare name gets, the
// RAM presets, the folders they open in; answered by typing as a user would.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "app/file_dialogs_qt.h"
#include "files/picture_format.h"
#include "modal.h"

namespace {

// Types name into the dialog's file name field and presses Enter; records the
// filter and folder the dialog showed.
struct Typed {
    QString filter;
    QString folder;
    // Holds the dialog's objectName, such as "SvDlgMps", which tells which dialog came up; it is
    // not the window title.
    QString title;
};
// Call this before the function that opens the dialog: that function returns only once the dialog
// is answered, so the answer must be waiting. The handler keeps seen as a bare pointer, so the
// Typed must outlive the dialog.
void TypeName(const QString& name, Typed* seen = nullptr) {
    guitest::WhenModal([name, seen](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialog);
        // Read before anything is typed, so these are the dialog's own presets and not the result
        // of the answer.
        if (seen) *seen = {dialog->selectedNameFilter(), dialog->directory().absolutePath(), dialog->objectName()};
        // Qt's own dialog has a child widget of this name; a native platform dialog would have
        // none, and the check below would fail.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Entry i (from 1) as the dialog shows it: the description alone.
QString Shown(std::string_view filter, int i) {
    // The filter string alternates description and pattern, split at '|', so entry 2 reads part 2
    // * (2 - 1) = 2, the second description. An i past the last entry would index outside the
    // list.
    return QString::fromLatin1(filter.data(), qsizetype(filter.size())).split('|')[2 * (i - 1)];
}

}  // namespace

// Slots that need dialogs build their own QtFileDialogs, so a filter or folder chosen in one test
// does not reach the next.
class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void filtersShowTheDescriptionsAndMatchThePatterns() {
        // Each entry is the description followed by its patterns in parentheses. A description may
        // itself end in "(*.mpd)", which is why that text stands twice in the second entry.
        const QStringList mps = NameFilters(zk::MpsFilter);
        QCOMPARE(mps, QStringList({"MPS -Daten(.mpd) -Quorv(.mps) (*.mpd *.mps)",
                                   "MPS als Daten zum Druck (*.mpd) (*.mpd)",
                                   "MPS im Quorv-Format (*.mps) (*.mps)"}));
        const QStringList ram = NameFilters(zk::RamFilter);
        QCOMPARE(ram.size(), 5);
        QCOMPARE(ram[3], QString("RAM im Quorv-Format-32 (*-ram) (*.ram)"));
        QCOMPARE(ram[0], QString("Assem(.ras) Daten(.rad); Quorv(.ram); Brelt(.erm) (*.ras *.rad *.ram *.erm)"));
    }

    void bareNamesGetTheDefaultExtension() {
        QTemporaryDir dir;
        QtFileDialogs d(nullptr);
        // Both folders are the same here, so the expected paths hold whichever of the two a dialog
        // uses.
        d.SetDirectories({dir.path().toStdString() + "/", dir.path().toStdString() + "/"});
        const std::string base = dir.path().toStdString() + "/";

        Typed seen;
        TypeName("prog", &seen);
        QCOMPARE(d.SaveMps().value_or("<none>"), base + "prog.mpd");
        QCOMPARE(seen.title, QString("SvDlgMps"));
        QCOMPARE(seen.folder, dir.path());
        QCOMPARE(seen.filter, Shown(zk::MpsFilter, 1));

        TypeName("image.mps");  // a name with an extension keeps it
        QCOMPARE(d.SaveMps().value_or("<none>"), base + "image.mps");

        TypeName("daten", &seen);
        // The preset decides filter and extension together: false gives the .rad entry, true below
        // gives the second entry and .ras.
        QCOMPARE(d.SaveRam(zk::RamDialogPresetFor(false)).value_or("<none>"), base + "daten.rad");
        QCOMPARE(seen.filter, QString("RAM als DatenByteTxt (*.rad)"));

        TypeName("prog", &seen);
        QCOMPARE(d.SaveRam(zk::RamDialogPresetFor(true)).value_or("<none>"), base + "prog.ras");
        QCOMPARE(seen.filter, Shown(zk::RamFilter, 2));

        // The open dialogs accept a name that does not exist: the load reports it.
        TypeName("missing", &seen);
        QCOMPARE(d.OpenRam(zk::RamDialogPresetFor(true)).value_or("<none>"), base + "missing.ras");
        QCOMPARE(seen.title, QString("OpDlgRam"));
    }

    void pictureDialogGivesTheExtensionOfTheFormatChosen() {
        QTemporaryDir pictures;
        QtFileDialogs d(nullptr);
        // The two folders differ here, so finding the second one in the dialog shows which of them
        // pictures use.
        d.SetDirectories({"/", pictures.path().toStdString() + "/"});
        const std::string base = pictures.path().toStdString() + "/";

        Typed seen;
        TypeName("bild", &seen);
        QCOMPARE(d.SavePicture().value_or("<none>"), base + "bild.png");
        QCOMPARE(seen.title, QString("SvDlgBild"));
        QCOMPARE(seen.folder, pictures.path());  // beside the microprograms
        QCOMPARE(seen.filter, Shown(zk::PictureFilter, 1));

        // The user picks "SVG-Grafik" in the list of types, then types a bare name.
        guitest::WhenModal([](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            types->setFocus();
            // A real key press matters: QComboBox emits activated for a user's choice but not for
            // setCurrentIndex. Down moves from entry 1 to entry 2, so "bild" becomes "bild.svg".
            QTest::keyClick(types, Qt::Key_Down);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->clear();
            QTest::keyClicks(edit, "bild");
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QCOMPARE(d.SavePicture().value_or("<none>"), base + "bild.svg");
        QCOMPARE(d.SvDlgBild().selectedNameFilter(), Shown(zk::PictureFilter, 2));
        TypeName("b.png");  // a name with an extension keeps it
        QCOMPARE(d.SavePicture().value_or("<none>"), base + "b.png");
    }

    // Each save dialog starts with an empty name, not the one chosen last.
    void saveDialogsOfferNoPreviousName() {
        QTemporaryDir dir;
        QtFileDialogs d(nullptr);
        d.SetDirectories({dir.path().toStdString() + "/", dir.path().toStdString() + "/"});
        const auto nameOffered = [] {
            // Shared because the handler fills it after this lambda has returned. The marker text
            // stays if no dialog opens, and the comparison with an empty name then fails.
            auto offered = std::make_shared<QString>(QStringLiteral("<not shown>"));
            guitest::WhenModal([offered](QWidget* w) {
                auto* edit = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit);
                *offered = edit->text();
                // Rejecting ends the modal call, so the save under test returns without a value.
                qobject_cast<QFileDialog*>(w)->reject();
            });
            return offered;
        };
        const std::function<std::optional<std::string>()> saves[] = {
            [&] { return d.SaveMps(); }, [&] { return d.SaveRam(zk::RamDialogPresetFor(true)); },
            [&] { return d.SavePicture(); }};
        for (const auto& save : saves) {
            TypeName("first");
            QVERIFY(save().has_value());
            // The handler must be set before the second save opens its dialog; the text is valid
            // only after that save has returned.
            const auto offered = nameOffered();
            QVERIFY(!save().has_value());
            QCOMPARE(*offered, QString());
        }
    }

    void cancelGivesNothing() {
        QtFileDialogs d(nullptr);
        guitest::WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QVERIFY(!d.OpenMps().has_value());
    }

    void microprogramDialogsKeepTheFilterLastChosen() {
        QTemporaryDir dir;
        QtFileDialogs d(nullptr);
        d.SetDirectories({dir.path().toStdString(), dir.path().toStdString()});
        const QString third = NameFilters(zk::MpsFilter)[2];
        guitest::WhenModal([third](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            // Chosen by the full text with its pattern, but read back below as the description
            // alone. The choice must last although the dialog is then rejected.
            dialog->selectNameFilter(third);
            dialog->reject();
        });
        QVERIFY(!d.OpenMps().has_value());
        QCOMPARE(d.OpDlgMps().selectedNameFilter(), Shown(zk::MpsFilter, 3));
        QCOMPARE(d.OpDlgMps().directory().absolutePath(), dir.path());
    }

    void dialogsNeitherWarnNorInsist() {
        QtFileDialogs d(nullptr);
        for (QFileDialog* dialog : {&d.OpDlgMps(), &d.SvDlgMps(), &d.OpDlgRam(), &d.SvDlgRam(), &d.SvDlgBild()}) {
            QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            // AnyFile also accepts a name that does not exist, which the open dialogs need.
            QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        }
        QCOMPARE(d.OpDlgRam().defaultSuffix(), QString("ras"));  // "RAS" at start
        QCOMPARE(d.OpDlgMps().acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(d.SvDlgMps().acceptMode(), QFileDialog::AcceptSave);
    }
};

ZELKOTRA_GUI_TEST_MAIN(FileDialogsTest)
#include "file_dialogs_test.moc"
