// How a column finds its widest value: the same answer as measuring every text near the longest,
// with one measurement for each shape of text rather than one for each row.

#include "app/widest_text.h"

#include <QTest>
#include <random>

namespace {

// A font without kerning: 'W' and 'M' are three wide, 'i' and 'l' one, everything else two.
int FakeWidth(const QString& text) {
    int width = 0;
    for (const QChar ch : text)
        width += QStringLiteral("WM").contains(ch) ? 3 : QStringLiteral("il").contains(ch) ? 1 : 2;
    return width;
}

}  // namespace

class WidestTextTest : public QObject {
    Q_OBJECT
private slots:
    void agreesWithMeasuringEveryTextNearTheLongest() {
        std::mt19937 random(7);
        const QString alphabet = QStringLiteral("WMil0123abc ");
        for (int round = 0; round < 200; ++round) {
            QStringList texts;
            const int count = 1 + static_cast<int>(random() % 40);
            for (int i = 0; i < count; ++i) {
                QString text;
                const int length = static_cast<int>(random() % 12);
                for (int c = 0; c < length; ++c) text += alphabet[random() % alphabet.size()];
                texts << text;
            }
            qsizetype longest = 0;
            for (const QString& text : texts) longest = std::max(longest, text.size());
            int expected = 0;
            for (const QString& text : texts)
                if (text.size() + 3 >= longest) expected = std::max(expected, FakeWidth(text));
            const double widest = zalvon::app::WidestText(
                count, [&](int i) { return texts[i]; }, FakeWidth);
            QCOMPARE(widest, static_cast<double>(expected));
        }
    }

    void measuresALongListOfNumbersByItsShapes() {
        int measured = 0;
        const double widest = zalvon::app::WidestText(
            20000, [](int i) { return QString::number(10000 + i); },
            [&](const QString& text) {
                ++measured;
                return FakeWidth(text);
            });
        QCOMPARE(widest, 10.0);
        QVERIFY2(measured <= 11, qPrintable(QString::number(measured)));
    }
};

QTEST_GUILESS_MAIN(WidestTextTest)
#include "widest_text_test.moc"
