// The pulse tables on their own: group ends, the end-of-pass runs, the column
// sweep, the pulse animation choices and the check of an uploaded GIF.

#include "bytes.h"
#include "logic/gifcheck.h"
#include "logic/pulsetimes.h"

#include <QTemporaryDir>
#include <QtTest>

using matchgame::Direction;
using matchgame::LetterSet;
using pulsetimes::GroupAction;

Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(LetterSet)
Q_DECLARE_METATYPE(GroupAction)

namespace {

// A GIF with the picture size and one frame of the frame size; its pixel
// data is a token (the check never decodes it).
QByteArray gif(int width, int height, int frameWidth, int frameHeight, int frames = 1)
{
    QByteArray bytes("GIF89a");
    bytes += le16(width) + le16(height);
    bytes += QByteArray("\x80\x00\x00", 3);                    // 2-colour table follows
    bytes += QByteArray("\xff\xff\xff\x00\x00\x00", 6);
    for (int i = 0; i < frames; ++i) {
        bytes += QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8); // graphic control
        bytes += '\x2c' + le16(0) + le16(0) + le16(frameWidth) + le16(frameHeight);
        bytes += QByteArray("\x00\x02\x02\x44\x01\x00", 6);   // code size, one sub-block
    }
    bytes += '\x3b';
    return bytes;
}

} // namespace

class TestPulseTimes : public QObject
{
    Q_OBJECT

private slots:
    void groupEnds_data();
    void groupEnds();
    void endRuns();
    void columnSweepIsTheKeyboardByColumns();
    void pulseChoices();
    void whatAMess();
    void gifBytes_data();
    void gifBytes();
    void gifFiles();
};

void TestPulseTimes::groupEnds_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<LetterSet>("set");
    QTest::addColumn<GroupAction>("action");

    const auto F = Direction::Forward;
    const auto R = Direction::Reverse;
    const auto X = Direction::Random;
    QTest::newRow("a reverse various") << 1 << R << LetterSet::Various << GroupAction::EndGame1_52;
    QTest::newRow("a reverse all") << 1 << R << LetterSet::All << GroupAction::None;
    QTest::newRow("a forward various") << 1 << F << LetterSet::Various << GroupAction::None;
    QTest::newRow("z forward various") << 26 << F << LetterSet::Various << GroupAction::EndGame1_52;
    QTest::newRow("z forward all") << 26 << F << LetterSet::All << GroupAction::ReturnLettersWithPictures;
    QTest::newRow("z forward consonants") << 26 << F << LetterSet::Consonants << GroupAction::ReturnLettersWithPictures;
    QTest::newRow("z reverse all") << 26 << R << LetterSet::All << GroupAction::None;
    QTest::newRow("A reverse consonants") << 27 << R << LetterSet::Consonants << GroupAction::EndGame1_52;
    QTest::newRow("A reverse all") << 27 << R << LetterSet::All << GroupAction::ReturnLetters;
    QTest::newRow("A reverse various") << 27 << R << LetterSet::Various << GroupAction::None;
    QTest::newRow("A forward all") << 27 << F << LetterSet::All << GroupAction::None;
    QTest::newRow("Z forward consonants") << 52 << F << LetterSet::Consonants << GroupAction::EndGame1_52;
    QTest::newRow("Z forward all") << 52 << F << LetterSet::All << GroupAction::None;
    QTest::newRow("` reverse number line") << 53 << R << LetterSet::NumberLine << GroupAction::EndGame94_53;
    QTest::newRow("` reverse all") << 53 << R << LetterSet::All << GroupAction::None;
    QTest::newRow("= forward") << 65 << F << LetterSet::NumberLine << GroupAction::ReturnNumberRow;
    QTest::newRow("= reverse") << 65 << R << LetterSet::All << GroupAction::None;
    QTest::newRow("~ reverse") << 66 << R << LetterSet::All << GroupAction::ReturnNumberRow;
    QTest::newRow("/ forward") << 86 << F << LetterSet::All << GroupAction::ReturnPunctuation;
    QTest::newRow("{ reverse") << 87 << R << LetterSet::NumberLine << GroupAction::ReturnPunctuation;
    QTest::newRow("{ forward") << 87 << F << LetterSet::NumberLine << GroupAction::None;
    QTest::newRow("? forward number line") << 94 << F << LetterSet::NumberLine << GroupAction::EndGame53_94;
    QTest::newRow("? forward all") << 94 << F << LetterSet::All << GroupAction::None;
    QTest::newRow("z random various") << 26 << X << LetterSet::Various << GroupAction::None;
    QTest::newRow("= random") << 65 << X << LetterSet::NumberLine << GroupAction::None;
    QTest::newRow("y forward") << 25 << F << LetterSet::Various << GroupAction::None;
}

void TestPulseTimes::groupEnds()
{
    QFETCH(int, n);
    QFETCH(Direction, direction);
    QFETCH(LetterSet, set);
    QFETCH(GroupAction, action);
    QCOMPARE(pulsetimes::groupEnd(n, direction, set), action);
}

void TestPulseTimes::endRuns()
{
    const auto keys = [](const QVector<pulsetimes::PulseShot> &shots) {
        QList<int> list;
        for (const auto &shot : shots)
            list << shot.key;
        return list;
    };

    const auto letters = pulsetimes::endRun(GroupAction::EndGame1_52, 100);
    QCOMPARE(letters.size(), 26);
    for (int i = 0; i < 26; ++i) {
        QCOMPARE(letters.at(i).key, i + 1);
        QCOMPARE(letters.at(i).ms, 100 * (i + 1));
    }

    const QList<int> leftToRight = {27, 28, 29, 30, 31, 32, 33, 34, 35, 45, 36,
                                    46, 37, 43, 47, 38, 40, 44, 39, 41, 42};
    const auto forward = pulsetimes::endRun(GroupAction::EndGame53_94, 100);
    QCOMPARE(keys(forward), leftToRight);
    QCOMPARE(forward.first().ms, 100);
    QCOMPARE(forward.last().ms, 2100);

    QList<int> rightToLeft = leftToRight;
    std::reverse(rightToLeft.begin(), rightToLeft.end());
    const auto reverse = pulsetimes::endRun(GroupAction::EndGame94_53, 100);
    QCOMPARE(keys(reverse), rightToLeft);
    QCOMPARE(reverse.last().ms, 2100);

    // The step is the window's member, not a constant of the table.
    QCOMPARE(pulsetimes::endRun(GroupAction::EndGame1_52, 50).last().ms, 1300);
    QVERIFY(pulsetimes::endRun(GroupAction::ReturnLetters, 100).isEmpty());
}

void TestPulseTimes::columnSweepIsTheKeyboardByColumns()
{
    // gameAllIn's timetable, column by column.
    const QList<QList<int>> columns = {{27, 49, 50, 52}, {28, 17, 1, 26},  {29, 23, 19, 24},
                                       {30, 5, 4, 3, 54}, {31, 18, 6, 22}, {32, 20, 7, 2},
                                       {33, 25, 8, 14},  {34, 21, 10, 13}, {35, 9, 11, 45},
                                       {36, 15, 12, 46}, {37, 16, 43, 47}, {38, 40, 44, 53},
                                       {39, 41, 51},     {48, 42}};
    QList<pulsetimes::PulseShot> expected;
    for (int c = 0; c < columns.size(); ++c)
        for (int key : columns.at(c))
            expected.append({2000 + 100 * c, key});

    const auto sweep = pulsetimes::columnSweep();
    QCOMPARE(sweep.size(), 54);
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(sweep.at(i).key, expected.at(i).key);
        QCOMPARE(sweep.at(i).ms, expected.at(i).ms);
    }
    // Every key exactly once.
    QSet<int> seen;
    for (const auto &shot : sweep)
        seen.insert(shot.key);
    QCOMPARE(seen.size(), 54);
}

void TestPulseTimes::pulseChoices()
{
    using pulsetimes::PulseAnimation;
    const auto &fire = pulsetimes::pulseChoice(PulseAnimation::FireBall);
    QCOMPARE(QString::fromLatin1(fire.gif), QStringLiteral(":/new/prefix1/explodeAll2.gif"));
    QCOMPARE(QSize(fire.width, fire.height), QSize(96, 90));
    QCOMPARE(QString::fromLatin1(fire.sound), QStringLiteral(":/new/prefix1/explosion1.wav"));
    QCOMPARE(fire.speed, 300);
    const auto &angry = pulsetimes::pulseChoice(PulseAnimation::AngryEmoticon);
    QCOMPARE(QSize(angry.width, angry.height), QSize(96, 60));
    QCOMPARE(QString::fromLatin1(angry.sound), QStringLiteral(":/new/prefix1/machineGun2.wav"));
    QCOMPARE(angry.speed, 100);
}

void TestPulseTimes::whatAMess()
{
    const QString text = pulsetimes::whatAMessText();
    QCOMPARE(text.size(), 29);
    QCOMPARE(text, QStringLiteral("\n\"What a Mess.\n\nWait for it.\""));
}

void TestPulseTimes::gifBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("usable");

    QTest::newRow("96 x 90") << gif(96, 90, 96, 90) << true;
    QTest::newRow("1 x 1") << gif(1, 1, 1, 1) << true;
    QTest::newRow("256 x 256, three frames") << gif(256, 256, 256, 256, 3) << true;
    QTest::newRow("4 times as high") << gif(10, 40, 10, 40) << true;
    QTest::newRow("GIF87a") << QByteArray(gif(8, 8, 8, 8)).replace(3, 3, "87a") << true;
    QTest::newRow("cut short after a frame") << gif(8, 8, 8, 8).left(38) << true;
    QTest::newRow("2048 x 2048") << gif(2048, 2048, 2048, 2048) << false;
    QTest::newRow("257 wide") << gif(257, 10, 10, 10) << false;
    QTest::newRow("0 x 0") << gif(0, 0, 1, 1) << false;
    QTest::newRow("taller than 4 times") << gif(10, 41, 10, 41) << false;
    QTest::newRow("a frame larger than 256") << gif(100, 100, 4000, 10) << false;
    QTest::newRow("a frame 0 high") << gif(100, 100, 10, 0) << false;
    QTest::newRow("no frame") << gif(8, 8, 8, 8, 0) << false;
    QTest::newRow("header only") << QByteArray("GIF89a\x08\x00\x08", 9) << false;
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("stray block") << QByteArray(gif(8, 8, 8, 8)).insert(19, '\x99') << false;
}

void TestPulseTimes::gifBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, usable);
    QCOMPARE(gifcheck::isUsableGif(bytes), usable);
}

void TestPulseTimes::gifFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(bytes);
        return file.fileName();
    };

    QVERIFY(gifcheck::readChecked(write("small.gif", gif(20, 20, 20, 20))));
    QVERIFY(!gifcheck::readChecked(write("huge.gif", gif(2048, 2048, 2048, 2048))));
    QVERIFY(!gifcheck::readChecked(dir.filePath("missing.gif")));
    QVERIFY(QDir(dir.path()).mkdir("folder.gif"));
    QVERIFY(!gifcheck::readChecked(dir.filePath("folder.gif")));

    // A good header in a file over 8 MiB.
    QByteArray big = gif(20, 20, 20, 20);
    big.append(QByteArray(int(gifcheck::maxFileBytes), '\0'));
    QVERIFY(!gifcheck::readChecked(write("big.gif", big)));
    // Exactly 8 MiB passes.
    QByteArray limit = gif(20, 20, 20, 20);
    limit.append(QByteArray(int(gifcheck::maxFileBytes) - limit.size(), '\0'));
    QVERIFY(gifcheck::readChecked(write("limit.gif", limit)));
}

QTEST_GUILESS_MAIN(TestPulseTimes)
#include "tst_pulsetimes.moc"
