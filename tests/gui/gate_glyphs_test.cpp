// The four gate glyphs load, split into enabled and disabled images, and keep
// their transparent background.
#include <QtTest/QtTest>

#include "display/gate_glyphs.h"

class GateGlyphsTest : public QObject {
    Q_OBJECT
private slots:
    void everyGlyph_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("left");
        QTest::newRow("closed right") << false << false;
        QTest::newRow("open right") << true << false;
        QTest::newRow("closed left") << false << true;
        QTest::newRow("open left") << true << true;
    }
    void everyGlyph() {
        QFETCH(bool, open);
        QFETCH(bool, left);
        const GateGlyph g = GateGlyphFor(open, left);
        QCOMPARE(g.enabled.size(), QSize(16, 16));
        QCOMPARE(g.disabled.size(), QSize(16, 16));
        const QImage img = g.enabled.toImage();
        QCOMPARE(qAlpha(img.pixel(0, 15)), 0);  // the background is transparent
        // The enabled image is red (closed) or green (open) in its middle row.
        bool red = false, green = false;
        for (int x = 0; x < 16; ++x) {
            const QRgb p = img.pixel(x, 8);
            if (qAlpha(p) == 0) continue;
            red |= p == qRgb(0xFF, 0, 0);
            green |= p == qRgb(0, 0xFF, 0);
        }
        QCOMPARE(red, !open);
        QCOMPARE(green, open);
        // Pointing right: the triangle's base stands on the left, so its upper
        // half covers more of the left half of the image. The left-pointing
        // glyph is the right-pointing one mirrored.
        if (left) {
            const QImage right = GateGlyphFor(open, false).enabled.toImage();
            QCOMPARE(img, right.mirrored(true, false));
        } else {
            int leftHalf = 0, rightHalf = 0;
            for (int x = 0; x < 16; ++x)
                if (qAlpha(img.pixel(x, 5)) != 0 && img.pixel(x, 5) != qRgb(0, 0, 0))
                    ++(x < 8 ? leftHalf : rightHalf);
            QVERIFY(leftHalf > rightHalf);
        }
        // The disabled open glyph is empty; the disabled closed one an outline.
        const QImage off = g.disabled.toImage();
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) drawn += qAlpha(off.pixel(x, y)) != 0;
        if (open)
            QCOMPARE(drawn, 0);
        else
            QVERIFY(drawn > 20);
    }
};

QTEST_MAIN(GateGlyphsTest)
#include "gate_glyphs_test.moc"
