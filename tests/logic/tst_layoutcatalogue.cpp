// The layout catalogue: the 20 built-in tables against a transcription made
// apart from the code (length and digest of each table), the facts about them
// that a slip of transcription would break, and the names of every entry.

#include "logic/layoutcatalogue.h"

#include <QCryptographicHash>
#include <QSet>
#include <QtTest>

using namespace layoutcatalogue;

// Each slot with a _data partner is run by QtTest once per row that partner adds, reading the
// row's columns by name through QFETCH; specialKeys and customHasNoTable have no partner and run
// once.
class TestLayoutCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void keyFacts_data();
    void keyFacts();
    void equalPairs_data();
    void equalPairs();
    void emptyKeys_data();
    void emptyKeys();
    void rightAlignedKeysEndInABlank_data();
    void rightAlignedKeysEndInABlank();
    void specialKeys();
    void entries_data();
    void entries();
    void lineOneNames_data();
    void lineOneNames();
    void customHasNoTable();
};

// Page 4 has no row: lineOneNames_data ties it to Custom, which has no table. Lengths count
// padding blanks too: Hebrew K1 alone, eight blanks and one letter, gives nine of Hebrew's 267
// units.
void TestLayoutCatalogue::tables_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("utf16Units");
    QTest::addColumn<QByteArray>("digest");

    // UTF-16 units of K1..K47 and the first 8 hex digits of SHA-256 over their
    // UTF-8 texts joined by line feeds.
    QTest::newRow("Arabic") << 0 << 98 << QByteArray("21c94ceb");
    QTest::newRow("Cangjie") << 1 << 93 << QByteArray("a906d1b9");
    QTest::newRow("Dayi") << 2 << 46 << QByteArray("0456a7d8");
    QTest::newRow("Zhuyin") << 3 << 47 << QByteArray("2306ce22");
    QTest::newRow("Devanagari") << 5 << 104 << QByteArray("30ac44c4");
    QTest::newRow("French") << 6 << 93 << QByteArray("3cc971b6");
    QTest::newRow("Greek") << 7 << 109 << QByteArray("1182c388");
    QTest::newRow("Hebrew") << 8 << 267 << QByteArray("9ccdb008");
    QTest::newRow("Icelandic") << 9 << 93 << QByteArray("63a5d491");
    QTest::newRow("Italian") << 10 << 94 << QByteArray("2aae50f1");
    QTest::newRow("Japanese") << 11 << 93 << QByteArray("a0adb050");
    QTest::newRow("Korean") << 12 << 68 << QByteArray("9cec72a3");
    QTest::newRow("Persian") << 13 << 95 << QByteArray("6669f500");
    QTest::newRow("Russian") << 14 << 98 << QByteArray("58d89e02");
    QTest::newRow("Spanish") << 15 << 94 << QByteArray("1970d2f5");
    QTest::newRow("Sweden") << 16 << 94 << QByteArray("a8b01648");
    QTest::newRow("Tibetan") << 17 << 99 << QByteArray("7850cc62");
    QTest::newRow("Turkish") << 18 << 94 << QByteArray("c548dd4c");
    QTest::newRow("Ukrainian") << 19 << 94 << QByteArray("37b87839");
    QTest::newRow("Urdu") << 20 << 129 << QByteArray("02f5876f");
}

// Reads the page twice, as a list and key by key, so the two lookups must agree; keyText counts
// keys from 1 while the list counts from 0. The length catches a dropped or added blank, and the
// digest catches a changed character of the same length. Both depend on every key, empty ones
// included, since an empty key still adds a line feed to the join.
void TestLayoutCatalogue::tables()
{
    QFETCH(int, page);
    QFETCH(int, utf16Units);
    QFETCH(QByteArray, digest);

    const QStringList texts = keyTexts(page);
    QCOMPARE(texts.size(), TableKeyCount);
    int units = 0;
    for (int key = 1; key <= TableKeyCount; ++key) {
        QCOMPARE(keyText(page, key), texts.at(key - 1));
        // QString::size counts UTF-16 code units, so a character outside the Basic Multilingual
        // Plane counts two.
        units += texts.at(key - 1).size();
    }
    QCOMPARE(units, utf16Units);
    const QByteArray hash =
        QCryptographicHash::hash(texts.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256);
    // toHex gives lowercase digits, so each digest in the rows must be written in lowercase to
    // compare equal.
    QCOMPARE(hash.toHex().left(8), digest);
}

// Each row pins one key's exact text, leading and trailing blanks included. Japanese K38 is one
// blank, a letter and two blanks, four units; Japanese K8 has no blank at all.
void TestLayoutCatalogue::keyFacts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    // Single code points that normalisation would split in two.
    QTest::newRow("Devanagari K47 U+095F") << 5 << 47 << QString::fromUtf8(u8" \u095F");
    QTest::newRow("Tibetan K3 U+0F69") << 17 << 3 << QString::fromUtf8(u8" \u0F69");
    // Lam with alef: two code points, never the ligature.
    QTest::newRow("Arabic K2") << 0 << 2 << QString::fromUtf8(u8"\u0644\u0622 ");
    QTest::newRow("Arabic K24 sukun") << 0 << 24 << QString::fromUtf8(u8"  \u0652");
    QTest::newRow("Persian K18 riyal") << 13 << 18 << QString::fromUtf8(u8"\u0631\u064A\u0627\u0644");
    QTest::newRow("Hebrew K1") << 8 << 1 << QString::fromUtf8(u8"        \u05E9");
    QTest::newRow("Urdu K13") << 20 << 13 << QString::fromUtf8(u8"        \u0639 ");
    QTest::newRow("Urdu K47") << 20 << 47 << QString::fromUtf8(u8"        \u061F");
    QTest::newRow("Devanagari K32") << 5 << 32 << QString::fromUtf8(u8" \u091C\u094D\u091E");
    QTest::newRow("Tibetan K9") << 17 << 9 << QString::fromUtf8(u8"   \u0F19");
    QTest::newRow("Japanese K38") << 11 << 38 << QString::fromUtf8(u8" \u307B  ");
    QTest::newRow("Japanese K8") << 11 << 8 << QString::fromUtf8(u8"\u3031");
    QTest::newRow("Zhuyin K31") << 3 << 31 << QString::fromUtf8(u8"\u02CB  ");
    QTest::newRow("Cangjie K25") << 1 << 25 << QString::fromUtf8(u8"\u535C");
    QTest::newRow("Dayi K20 Latin t") << 2 << 20 << QStringLiteral("t");
    // Look-alikes: Greek and Cyrillic capitals, not Latin ones.
    QTest::newRow("Greek K1 Alpha") << 7 << 1 << QString::fromUtf8(u8" \u0391");
    QTest::newRow("Greek K23 final sigma") << 7 << 23 << QString::fromUtf8(u8" \u03C2");
    QTest::newRow("Greek K31") << 7 << 31 << QStringLiteral(" 4  ");
    QTest::newRow("Russian K1") << 14 << 1 << QString::fromUtf8(u8" \u0424");
    QTest::newRow("Russian K37") << 14 << 37 << QStringLiteral(" )");
    QTest::newRow("Ukrainian K19") << 19 << 19 << QString::fromUtf8(u8" \u0406");
    QTest::newRow("Turkish K18 I") << 18 << 18 << QStringLiteral(" I");
    QTest::newRow("Turkish K19 dotted I") << 18 << 19 << QString::fromUtf8(u8" \u0130");
    QTest::newRow("Sweden K42 D with stroke") << 16 << 42 << QString::fromUtf8(u8" \u0110");
    QTest::newRow("Icelandic K40 eth") << 9 << 40 << QString::fromUtf8(u8" \u00D0");
    QTest::newRow("French K44") << 6 << 44 << QStringLiteral("%");
    QTest::newRow("Icelandic K38") << 9 << 38 << QString::fromUtf8(u8"\u00F6");
    QTest::newRow("Korean K44 quote") << 12 << 44 << QStringLiteral(" \"");
    QTest::newRow("Italian K27 vertical line") << 10 << 27 << QStringLiteral(" |");
    QTest::newRow("Cangjie K27 backtick") << 1 << 27 << QStringLiteral(" `");
    QTest::newRow("Cangjie K42 backslash") << 1 << 42 << QStringLiteral(" \\");
}

// QString equality compares UTF-16 units one by one, with no normalisation, so a precomposed and a
// decomposed spelling of the same letter differ. The toUcs4 comparison repeats the check as lists
// of code points.
void TestLayoutCatalogue::keyFacts()
{
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(QString, text);
    QCOMPARE(keyText(page, key), text);
    QCOMPARE(keyText(page, key).toUcs4(), text.toUcs4());
}

void TestLayoutCatalogue::equalPairs_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("otherKey");

    QTest::newRow("Hebrew q and /") << 8 << 17 << 47;
    QTest::newRow("Icelandic ] and '") << 9 << 41 << 44;
    QTest::newRow("Tibetan m and /") << 17 << 13 << 47;
    QTest::newRow("Cangjie d and f") << 1 << 4 << 6;
    QTest::newRow("Cangjie i and u") << 1 << 9 << 21;
}

// The listed pair must be equal and non-empty. The whole page is then scanned, and each non-empty
// text seen before adds one repeat, so a text on three keys adds two. Cangjie, page 1, holds two
// listed pairs, d/f and i/u, so it expects 2 and every other page 1.
void TestLayoutCatalogue::equalPairs()
{
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(int, otherKey);
    QVERIFY(!keyText(page, key).isEmpty());
    QCOMPARE(keyText(page, key), keyText(page, otherKey));

    // No other two non-empty keys of the page are equal.
    QSet<QString> seen;
    int repeats = 0;
    for (const QString &text : keyTexts(page)) {
        if (text.isEmpty())
            continue;
        if (seen.contains(text))
            ++repeats;
        seen.insert(text);
    }
    const int expected = page == 1 ? 2 : 1;
    QCOMPARE(repeats, expected);
}

// Rows come from the catalogue's own entries, skipping any without a table, and are named by tab
// text. A page not singled out here expects an empty list, so any key turning empty on it fails.
// Page 3, Zhuyin in tables_data, has six empty keys; page 2 (Dayi) and page 11 (Japanese) have one
// each.
void TestLayoutCatalogue::emptyKeys_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("empty");

    for (const LayoutEntry &e : layoutcatalogue::entries) {
        if (!e.table)
            continue;
        QList<int> empty;
        if (e.page == 2)
            empty = {39};
        else if (e.page == 3)
            empty = {27, 39, 40, 41, 42, 44};
        else if (e.page == 11)
            empty = {27};
        QTest::newRow(e.tabText) << e.page << empty;
    }
}

// Keys are collected in ascending order, so each expected list must be ascending too.
// QString::isEmpty is true for a null string as well as an empty one.
void TestLayoutCatalogue::emptyKeys()
{
    QFETCH(int, page);
    QFETCH(QList<int>, empty);
    QList<int> found;
    for (int key = 1; key <= TableKeyCount; ++key) {
        if (keyText(page, key).isEmpty())
            found << key;
    }
    QCOMPARE(found, empty);
}

// Arabic K2, two letters and a blank, is in the list. Arabic K24, two blanks and a sukun, is not,
// since only a trailing blank counts.
void TestLayoutCatalogue::rightAlignedKeysEndInABlank_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("endingInABlank");

    QTest::newRow("Arabic") << 0 << QList<int>{2, 7, 8, 10, 14, 16, 20, 25, 47};
    // Persian K18, the word riyal, is right-aligned without a blank.
    QTest::newRow("Persian") << 13 << QList<int>{2, 3, 7, 8, 10, 13, 14, 22, 24, 25, 26, 47};
}

// endsWith tests for the ASCII space alone. The found list is compared whole, so an extra or a
// missing key fails.
void TestLayoutCatalogue::rightAlignedKeysEndInABlank()
{
    QFETCH(int, page);
    QFETCH(QList<int>, endingInABlank);
    QList<int> found;
    for (int key = 1; key <= TableKeyCount; ++key) {
        if (keyText(page, key).endsWith(QLatin1Char(' ')))
            found << key;
    }
    QCOMPARE(found, endingInABlank);
}

// Keys from 48 up take the same captions on every table page, matched by key - 48: key 48 is
// Backspace, and keys 52 and 53 are both Shift. Seven captions bound the loop at key 54. Keys 0
// and 55 must give a null QString, not just an empty one, and specialKeyCaption yields nullptr on
// both sides of that range. Custom is skipped, since customHasNoTable shows its key 48 is empty.
void TestLayoutCatalogue::specialKeys()
{
    const QStringList captions = {"Backspace", "Tab",   "Caps Lock", "Enter",
                                  "Shift",     "Shift", "Space Bar"};
    for (int page = 0; page < LayoutCount; ++page) {
        if (page == CustomPage)
            continue;
        for (int key = 48; key <= KeyCount; ++key)
            QCOMPARE(keyText(page, key), captions.at(key - 48));
        QVERIFY(keyText(page, 0).isNull());
        QVERIFY(keyText(page, 55).isNull());
    }
    QCOMPARE(specialKeyCaption(47), nullptr);
    QCOMPARE(specialKeyCaption(55), nullptr);
}

// Each row holds seven strings in column order: the page number as text, the page object, the
// first preview label, the select, load and radio button names, and the line-one name. The row is
// named by the page object. Names are compared letter for letter, so they are kept exactly as the
// catalogue spells them.
void TestLayoutCatalogue::entries_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pageObject");
    QTest::addColumn<QString>("firstLabel");
    QTest::addColumn<QString>("selectButton");
    QTest::addColumn<QString>("loadButton");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("lineOneName");

    const char *rows[][7] = {
        {"0", "Arabic", "u1_6", "Arabic2", "loadArabic", "radioArabic", "Arabic"},
        {"1", "ChinesC", "u1_17", "Cangji2", "loadChineseCangjie", "radioChineseCangjie", "Cangjie"},
        {"2", "ChineseD", "u1_18", "Dayi2", "loadChineseDayi", "radioChineseDayi", "Dayi"},
        {"3", "ChineseZ", "u1_19", "Zhuyin2", "loadChineseZhuyin", "radioChineseZhuyin", "Zhuyin"},
        {"4", "Custom", "u1", "Custom2", "loadCustom", "radioCustom", "Custom"},
        {"5", "Devanagari", "u1_3", "Devanagari2", "loadDevanagari", "radioDevanagari", "Devanagari"},
        {"6", "French", "u1_8", "French2", "loadFrench", "radioFrench", "French"},
        {"7", "Greek", "u1_13", "Greek2", "loadGreek", "radioGreek", "Greek"},
        {"8", "Hebrew", "u1_7", "Hebrew2", "loadHebrew", "radioHebrew", "Hebrew"},
        {"9", "Icelandic", "u1_11", "Icelandic2", "loadIcelandic", "radioIcelandic", "Icelandic"},
        {"10", "Italian", "u1_9", "Italian2", "loadItalian", "radioItalian", "Italian"},
        {"11", "Japanese", "u1_20", "Japanese2", "loadJapanese", "radioJapanese", "Japanese"},
        {"12", "Korean", "u1_21", "Korea2", "loadKorean", "radioKorean", "Korean"},
        {"13", "Persian", "u1_41", "Persian2", "loadPersian", "radioPersian", "Persian"},
        {"14", "Russian", "u1_2", "Russian2", "loadRussian", "radioRussian", "Russian"},
        {"15", "Spanish", "u1_5", "Spanish2", "loadSpanish", "radioSpanish", "Spanish"},
        {"16", "Sweden", "u1_16", "Sweden2", "loadSweden", "radioSweden", "Sweden"},
        {"17", "Tibetan", "u1_10", "Tibetan2", "loadTibetan", "radioTibetan", "Tibetan"},
        {"18", "Turkish", "u1_14", "Turkish2", "loadTurkish", "radioTurkish", "Turkish"},
        {"19", "Ukrainian", "u1_12", "Ukrainian2", "loadUkrainian", "radioUkrainian", "Ukrainian"},
        {"20", "Urdu", "u1_15", "Urdu2", "loadUrdu", "radioUrdu", "Urdu"},
    };
    for (const auto &r : rows) {
        QTest::newRow(r[1]) << QByteArray(r[0]).toInt() << r[1] << r[2] << r[3] << r[4] << r[5]
                            << r[6];
    }
}

// Besides the stored names it checks two derived ones. The preview label for key 54 swaps u1 for
// u54 in the key-1 name, so u1_6 becomes u54_6 and Custom's u1 becomes u54. The load caption is
// Load followed by the tab text. shownName equals the line-one name on every page but Custom,
// whose shownName is null.
void TestLayoutCatalogue::entries()
{
    QFETCH(int, page);
    QFETCH(QString, pageObject);
    QFETCH(QString, firstLabel);
    QFETCH(QString, selectButton);
    QFETCH(QString, loadButton);
    QFETCH(QString, radio);
    QFETCH(QString, lineOneName);

    const LayoutEntry &e = entry(page);
    QCOMPARE(e.page, page);
    QCOMPARE(QString::fromUtf8(e.pageObject), pageObject);
    QCOMPARE(previewLabelName(page, 1), firstLabel);
    QCOMPARE(previewLabelName(page, 54), QString(firstLabel).replace(QLatin1String("u1"),
                                                                     QLatin1String("u54")));
    QCOMPARE(QString::fromUtf8(e.selectButton), selectButton);
    QCOMPARE(QString::fromUtf8(e.loadButton), loadButton);
    QCOMPARE(QString::fromUtf8(e.radio), radio);
    QCOMPARE(QString::fromUtf8(e.lineOneName), lineOneName);
    QCOMPARE(QString::fromUtf8(e.loadCaption), "Load " + QString::fromUtf8(e.tabText));
    if (page != CustomPage)
        QCOMPARE(QString::fromUtf8(e.shownName), lineOneName);
}

// Lookup is exact: a different case, a trailing blank or the empty string finds no page and gives
// -1, as does Swedish, which differs from the line-one name Sweden.
void TestLayoutCatalogue::lineOneNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");

    QTest::newRow("Cangjie") << "Cangjie" << 1;
    QTest::newRow("Dayi") << "Dayi" << 2;
    QTest::newRow("Custom") << "Custom" << 4;
    QTest::newRow("Korean") << "Korean" << 12;
    QTest::newRow("Sweden") << "Sweden" << 16;
    QTest::newRow("Urdu") << "Urdu" << 20;
    // Tab texts and radio captions are not line-1 names.
    QTest::newRow("Chinese Cangjie") << "Chinese Cangjie" << -1;
    QTest::newRow("Swedish") << "Swedish" << -1;
    QTest::newRow("lower case") << "dayi" << -1;
    QTest::newRow("trailing blank") << "Dayi " << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestLayoutCatalogue::lineOneNames()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QCOMPARE(pageOfLineOneName(name), page);
}

// Custom has no table and no shown name. Its lookups give empty results both for table key 1 and
// for key 48, which holds Backspace on the other pages.
void TestLayoutCatalogue::customHasNoTable()
{
    const LayoutEntry &custom = entry(CustomPage);
    QCOMPARE(custom.table, nullptr);
    QCOMPARE(custom.shownName, nullptr);
    QVERIFY(keyTexts(CustomPage).isEmpty());
    QVERIFY(keyText(CustomPage, 1).isEmpty());
    QVERIFY(keyText(CustomPage, 48).isEmpty());
}

// Runs the slots without constructing any application object.
QTEST_APPLESS_MAIN(TestLayoutCatalogue)
#include "tst_layoutcatalogue.moc"
