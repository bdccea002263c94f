/*
 * Checks the shadowrules functions: distance from a base and a slider position, and the offsets
 * that cornerOffset, tricks1Offset and tricks2Offset give for each corner. It also checks which
 * corner a list of four flags selects, and the row group and alternate flag of keys 1 to 54. All
 * are plain functions, so no application object is built.
 */
#include "logic/shadowrules.h"

#include <QtTest>

using namespace shadowrules;

class TestShadowRules : public QObject
{
    Q_OBJECT

private slots:
    // In range the result is base plus position, so base 1 at 4 gives 5. Positions -1 and 5 fall
    // outside and return the third argument, 99.
    void distanceFromSliderPosition_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("expected");
        QTest::newRow("base 1 at 0") << 1 << 0 << 1;
        QTest::newRow("base 1 at 4") << 1 << 4 << 5;
        QTest::newRow("base 2 at 0") << 2 << 0 << 2;
        QTest::newRow("base 2 at 4") << 2 << 4 << 6;
        QTest::newRow("below the range keeps") << 2 << -1 << 99;
        QTest::newRow("above the range keeps") << 1 << 5 << 99;
    }
    void distanceFromSliderPosition()
    {
        QFETCH(int, base);
        QFETCH(int, position);
        QFETCH(int, expected);
        QCOMPARE(distance(base, position, 99), expected);
    }

    // With distance 3, right corners give dx 3 and left ones -3, while top corners give dy -3 and
    // bottom ones 3. In every row, tricks1 is the corner offset with x negated.
    void cornerAndTricksOffsets_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("t1x");
        QTest::addColumn<int>("t1y");
        QTest::addColumn<int>("t2x");
        QTest::addColumn<int>("t2y");
        // d = 3
        QTest::newRow("top right") << int(TopRight) << 3 << -3 << -3 << -3 << 3 << 3;
        QTest::newRow("top left") << int(TopLeft) << -3 << -3 << 3 << -3 << -3 << 3;
        QTest::newRow("bottom right") << int(BottomRight) << 3 << 3 << -3 << 3 << -3 << -3;
        QTest::newRow("bottom left") << int(BottomLeft) << -3 << 3 << 3 << 3 << 3 << -3;
    }
    void cornerAndTricksOffsets()
    {
        QFETCH(int, corner);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, t1x);
        QFETCH(int, t1y);
        QFETCH(int, t2x);
        QFETCH(int, t2y);
        QCOMPARE(cornerOffset(corner, 3), (Offset{dx, dy}));
        QCOMPARE(tricks1Offset(corner, 3), (Offset{t1x, t1y}));
        QCOMPARE(tricks2Offset(corner, 3), (Offset{t2x, t2y}));
    }

    // The last true flag decides. The third flag alone gives BottomRight, the first and fourth
    // together give the fourth's BottomLeft, and no flag gives -1.
    void laterCheckedCornerWins()
    {
        QCOMPARE(checkedCorner({false, false, true, false}), int(BottomRight));
        QCOMPARE(checkedCorner({true, false, false, true}), int(BottomLeft));
        QCOMPARE(checkedCorner({false, false, false, false}), -1);
    }

    // Every key belongs to one row group; the alternate keys are the first,
    // third, ... of each row counted from the left.
    void rowGroupsAndAlternateKeys()
    {
        const QList<int> oddAlternate = {27, 29, 31, 33, 35, 37, 39, 50, 19, 6, 8, 11, 43, 51, 54};
        const QList<int> oddPlain = {28, 30, 32, 34, 36, 38, 48, 1, 4, 7, 10, 12, 44};
        const QList<int> evenAlternate = {49, 23, 18, 25, 9, 16, 41, 52, 24, 22, 14, 45, 47};
        const QList<int> evenPlain = {17, 5, 20, 21, 15, 40, 42, 26, 3, 2, 13, 46, 53};
        // 15 + 13 + 13 + 13 is 54, and the loop finds every key from 1 to 54 in some list. So the
        // lists split the keys, with none repeated.
        QCOMPARE(oddAlternate.size() + oddPlain.size() + evenAlternate.size() + evenPlain.size(), 54);
        for (int key = 1; key <= 54; ++key) {
            const bool odd = oddAlternate.contains(key) || oddPlain.contains(key);
            const bool alternate = oddAlternate.contains(key) || evenAlternate.contains(key);
            QVERIFY2(odd || evenAlternate.contains(key) || evenPlain.contains(key),
                     qPrintable(QString::number(key)));
            QCOMPARE(keyRow(key), odd ? KeyRow::Odd : KeyRow::Even);
            QCOMPARE(isAlternateKey(key), alternate);
        }
    }
};

QTEST_APPLESS_MAIN(TestShadowRules)
#include "tst_shadowrules.moc"
