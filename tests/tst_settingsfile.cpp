/*
 * Tests the settings-file reader. readDefaultSettings turns raw bytes into a layout name and a
 * custom name taken from the first two lines, across byte-order marks, line-end styles, a size
 * limit and random input. firstLines splits text into a fixed number of lines. Two local encoders
 * build UTF-16 bytes by hand in either byte order, so each row controls every byte that the reader
 * sees.
 */
#include "logic/settingsfile.h"

#include <QRandomGenerator>
#include <QtTest>

namespace sf = settingsfile;

namespace {

// Low byte first for each UTF-16 unit: 'A' (0x0041) gives 41 00. Characters beyond the basic plane
// iterate as two surrogate QChars, so the emoji row yields a four-byte surrogate pair.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// High byte first: 'A' gives 00 41.
QByteArray utf16be(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

const QByteArray markLE("\xff\xfe", 2);
const QByteArray markBE("\xfe\xff", 2);
const QByteArray markUtf8("\xef\xbb\xbf", 3);

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void defaultSettings_data();
    void defaultSettings();
    void firstLines_data();
    void firstLines();
    void randomBytesNeverGiveALineBreakInAName();
};

void TestSettingsFile::defaultSettings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<QString>("customName");

    const QString written = QStringLiteral("Russian\r\nAwesome Mix 1\r\n");
    // No mark at all: the reader is expected to take unmarked bytes as UTF-16 little-endian.
    QTest::newRow("as the editor writes it") << utf16le(written) << true << "Russian"
                                             << "Awesome Mix 1";
    QTest::newRow("mark FF FE") << markLE + utf16le(written) << true << "Russian"
                                << "Awesome Mix 1";
    QTest::newRow("mark FE FF, big endian") << markBE + utf16be(written) << true << "Russian"
                                            << "Awesome Mix 1";
    QTest::newRow("mark EF BB BF, UTF-8") << markUtf8 + written.toUtf8() << true << "Russian"
                                          << "Awesome Mix 1";
    QTest::newRow("LF only") << utf16le("Greek\nMix\n") << true << "Greek" << "Mix";
    QTest::newRow("one line, no line end") << markLE + utf16le("Hebrew") << true << "Hebrew"
                                           << "";
    QTest::newRow("second line without end") << utf16le("Custom\r\nMix") << true << "Custom"
                                             << "Mix";
    QTest::newRow("lines after the second ignored") << utf16le("Dayi\r\nA\r\nUrdu\r\n") << true
                                                    << "Dayi" << "A";
    // Empty input and a lone mark still count as found, with both names empty.
    QTest::newRow("empty file") << QByteArray() << true << "" << "";
    QTest::newRow("only a mark") << markLE << true << "" << "";
    QTest::newRow("empty first line") << markLE + utf16le("\r\nMix\r\n") << true << ""
                                      << "Mix";
    // Names are kept verbatim: unknown layout names, leading, trailing and doubled blanks, and
    // markup all pass through as text.
    QTest::newRow("unknown name and blanks kept")
        << utf16le("Klingon \r\n My  Mix \r\n") << true << "Klingon " << " My  Mix ";
    QTest::newRow("markup kept as text") << utf16le("<b>Mix</b>\r\n") << true << "<b>Mix</b>"
                                         << "";
    const QString greek = QString::fromUtf8("Ελληνικά");
    const QString emoji = QString::fromUtf8("Mix \xF0\x9F\x8E\xB9");
    QTest::newRow("beyond Latin-1") << utf16le(greek + "\r\n" + emoji + "\r\n") << true << greek
                                    << emoji;

    // "Turkish\r\n" is 9 units, or 18 bytes, so the padding fills the file to exactly MaxFileSize
    // with 'A' bytes.
    QByteArray atLimit = utf16le("Turkish\r\n");
    atLimit.append(QByteArray(int(sf::MaxFileSize) - atLimit.size(), 'A'));
    // "AA" is one UTF-16 unit, U+4141.
    const QString filler((atLimit.size() - utf16le("Turkish\r\n").size()) / 2, QChar(0x4141));
    QTest::newRow("exactly the largest size") << atLimit << true << "Turkish" << filler;
    // A single byte over the limit makes the reader return no value at all.
    QTest::newRow("one byte larger") << atLimit + 'A' << false << "" << "";
}

void TestSettingsFile::defaultSettings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);
    QFETCH(QString, layoutName);
    QFETCH(QString, customName);

    // The names are read only when a value is present, because the oversized row expects none.
    const std::optional<sf::DefaultSettings> settings = sf::readDefaultSettings(bytes);
    QCOMPARE(settings.has_value(), found);
    if (!found)
        return;
    QCOMPARE(settings->layoutName, layoutName);
    QCOMPARE(settings->customName, customName);
}

void TestSettingsFile::firstLines_data()
{
    // firstLines always returns exactly count entries, padding with empty strings when the text
    // has fewer lines.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty text, two lines") << "" << 2 << QStringList{"", ""};
    QTest::newRow("missing lines are empty") << "a\r\nb" << 4 << QStringList{"a", "b", "", ""};
    // A line end at the very end opens no extra line. For "a\r\nb\r\n" with 3 asked for, the third
    // entry is the padding "", not a line read from the text.
    QTest::newRow("text ends with its line end") << "a\r\nb\r\n" << 3 << QStringList{"a", "b", ""};
    // A CR ending the text is dropped from the last line rather than kept in it.
    QTest::newRow("CR ending the text") << "a\r" << 1 << QStringList{"a"};
    QTest::newRow("empty lines kept in place") << "\n\nc\n" << 3 << QStringList{"", "", "c"};
    QTest::newRow("fewer asked than there are") << "a\nb\nc" << 1 << QStringList{"a"};
}

void TestSettingsFile::firstLines()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QStringList, lines);
    QCOMPARE(sf::firstLines(text, count), lines);
}

void TestSettingsFile::randomBytesNeverGiveALineBreakInAName()
{
    // Whatever the bytes, a name is one line: no LF in it and no CR ending it.
    QRandomGenerator random(1507);
    // The fixed seed makes the 2000 inputs the same on every run, so a failure can be reproduced.
    for (int run = 0; run < 2000; ++run) {
        // Lengths run from 0 to 47 bytes, far below the size limit, so every input must yield a
        // value.
        QByteArray bytes(int(random.bounded(48)), Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(random.bounded(256));
        // Line ends are rare in random bytes: seed some.
        if (bytes.size() >= 4 && run % 2)
            bytes.replace(int(random.bounded(bytes.size() / 2)) * 2, 2, QByteArray("\n\0", 2));
        const std::optional<sf::DefaultSettings> settings = sf::readDefaultSettings(bytes);
        QVERIFY(settings);
        for (const QString &name : {settings->layoutName, settings->customName}) {
            // The hex dump of the input is printed on failure so that the case can be replayed.
            QVERIFY2(!name.contains(QLatin1Char('\n')), bytes.toHex().constData());
            QVERIFY2(!name.endsWith(QLatin1Char('\r')), bytes.toHex().constData());
        }
    }
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
