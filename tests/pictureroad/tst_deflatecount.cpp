// The deflate counter over streams written bit by bit (deflatebits.h): what
// each kind of block counts (stored, fixed, dynamic; lengths and distances
// with their extra bits), where it stops as zlib would (a bad block type, a
// stored length that does not match its complement, a code length table
// zlib refuses, a code no table holds, a stream that ends early), its
// limits (a row at each side), and zlib's own streams of every kind counted
// to their inflated size; each fed whole and in pieces of many sizes, down
// to a byte at a time, which the counts are the same of.

#include "bytes.h"
#include "deflatebits.h"
#include "pictureroad/deflatecount.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace deflatebits;

namespace {

struct Counts
{
    qint64 bytes, blocks, dynamicBlocks;
};

const deflatecount::Limits noLimits{qint64(1) << 40, qint64(1) << 40, qint64(1) << 40};

// The stream fed to a counter `piece` bytes at a time (0: whole), then, to
// see that a counter that stopped takes no more, `after`.
deflatecount::Counted counted(const QByteArray &stream, qint64 piece = 0,
                              const deflatecount::Limits &limits = noLimits,
                              const QByteArray &after = QByteArray())
{
    deflatecount::Counter counter(limits);
    const qint64 size = stream.size();
    const qint64 step = piece > 0 ? piece : qMax<qint64>(size, 1);
    for (qint64 at = 0; at < size; at += step)
        counter.feed(stream.constData() + at, qMin(step, size - at));
    counter.feed(after.constData(), after.size());
    return counter.counted();
}

// The sizes of the pieces a stream is fed in: a byte at a time (a step
// walked again from each of its bytes and bits), a few bytes, fewer than
// the 8 the walk reads a code of at once, and more (0: whole).
const QVector<qint64> pieceSizes{0, 1, 2, 3, 5, 7, 8, 9, 13, 64, 1000, 4096};

// 5 literal/length codes of 3 bits (0, a, b, the end, a length of 6) and 3
// distance codes of 2 (1, 2, 3), the rest absent: codes with room left
// (incomplete), which zlib takes.
Codes fewCodes()
{
    Codes codes;
    codes.lengths = QVector<int>(257, 0);
    for (int symbol : {0, int('a'), int('b'), 256})
        codes.lengths[symbol] = 3;
    codes.lengths << 0 << 0 << 0 << 3; // 257 to 260: lengths 3 to 6
    codes.distances = {2, 2, 2};
    return codes;
}

} // namespace

Q_DECLARE_METATYPE(Counts)

class TestDeflateCount : public QObject
{
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void limits_data();
    void limits();
    void zlibStreams_data();
    void zlibStreams();
    void zlibStreamsInPieces_data() { zlibStreams_data(); }
    void zlibStreamsInPieces();
};

void TestDeflateCount::counts_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<Counts>("counts");
    // Whether the counter stops where the stream ends (at the end of its
    // last block, or where zlib stops), not within a step it would walk on.
    QTest::addColumn<bool>("ended");

    const auto stream = [](const std::function<void(Writer &)> &blocks) {
        Writer out = zlibStream();
        blocks(out);
        return out.bytes();
    };
    QTest::newRow("header alone") << stream([](Writer &) {}) << Counts{0, 0, 0} << false;
    QTest::newRow("no header") << QByteArray("\x78") << Counts{0, 0, 0} << false;
    QTest::newRow("stored") << stream([](Writer &w) { stored(w, "hello", true); })
                            << Counts{5, 1, 0} << true;
    QTest::newRow("stored, empty, then stored")
        << stream([](Writer &w) {
               stored(w, "abc", false);
               stored(w, "", false);
               stored(w, QByteArray(70000 % 65536, 'x'), true);
           })
        << Counts{3 + 4464, 3, 0} << true;
    // Fixed codes: literals, then lengths of every kind of extra bits at
    // distances of every kind.
    QTest::newRow("fixed")
        << stream([](Writer &w) {
               fixed(w,
                     {literal('a'), literal(200), match(3, 1), match(10, 2), match(11, 5),
                      match(12, 7), match(130, 1), match(257, 300), match(258, 32768)},
                     true);
           })
        << Counts{2 + 3 + 10 + 11 + 12 + 130 + 257 + 258, 1, 0} << true;
    QTest::newRow("dynamic, full tables")
        << stream([](Writer &w) {
               dynamic(w, fullCodes(), {literal(1), match(258, 1), match(100, 3)}, true);
           })
        << Counts{359, 1, 1} << true;
    QTest::newRow("dynamic, few codes")
        << stream([](Writer &w) {
               dynamic(w, fewCodes(), {literal('a'), literal('b'), match(6, 2), match(6, 1)}, true);
           })
        << Counts{14, 1, 1} << true;
    QTest::newRow("every kind")
        << stream([](Writer &w) {
               stored(w, "ab", false);
               fixed(w, {match(5, 2)}, false);
               dynamic(w, fullCodes(), {literal(7)}, false);
               dynamic(w, fewCodes(), {}, false);
               fixed(w, {}, true);
           })
        << Counts{8, 5, 2} << true;
    QTest::newRow("nothing after the last block")
        << stream([](Writer &w) {
               fixed(w, {literal(1)}, true);
               fixed(w, {literal(1)}, true);
           })
        << Counts{1, 1, 0} << true;

    // Where zlib stops: the blocks before count, and the block begun.
    QTest::newRow("block type 3") << stream([](Writer &w) {
        fixed(w, {literal(1)}, false);
        w.bits(0, 1);
        w.bits(3, 2);
        w.bits(0, 16);
    }) << Counts{1, 2, 0} << true;
    QTest::newRow("stored length against its complement") << stream([](Writer &w) {
        w.bits(1, 1);
        w.bits(0, 2);
        w.toByte();
        w.bits(5, 16);
        w.bits(0xfffb, 16); // ~4
        w.bits(0, 40);
    }) << Counts{0, 1, 0} << true;
    // 19 code length codes of one bit: more than one bit holds.
    QTest::newRow("code lengths over-subscribed") << stream([](Writer &w) {
        dynamic(w, fullCodes(), {literal(1)}, true, QVector<int>(19, 1));
    }) << Counts{0, 1, 1} << true;
    QTest::newRow("literal/length code over-subscribed") << stream([](Writer &w) {
        Codes codes = fullCodes();
        codes.lengths[0] = 1;
        dynamic(w, codes, {literal(1)}, true);
    }) << Counts{0, 1, 1} << true;
    QTest::newRow("287 literal/length codes") << stream([](Writer &w) {
        Codes codes = fullCodes();
        codes.lengths << 9;
        dynamic(w, codes, {}, true);
    }) << Counts{0, 1, 1} << true;
    // A repeat of the previous length as the first length.
    QTest::newRow("repeat with nothing before") << stream([](Writer &w) {
        w.bits(1, 1);
        w.bits(2, 2);
        w.bits(0, 5);
        w.bits(0, 5);
        w.bits(0, 4); // 4 code length codes: 16, 17, 18, 0
        w.bits(1, 3);
        w.bits(1, 3);
        w.bits(0, 3);
        w.bits(0, 3);
        w.code(0, 1); // 16
        w.bits(0, 2);
        w.bits(0, 32);
    }) << Counts{0, 1, 1} << true;
    // A code the few codes lack: 111 is free (7 codes of 3 bits).
    QTest::newRow("a code no table holds") << stream([](Writer &w) {
        dynamic(w, fewCodes(), {literal('a')}, true, {}, false);
        w.code(0b111, 3);
        w.bits(0, 16);
    }) << Counts{1, 1, 1} << true;

    // Ending early: what was read counts.
    const QByteArray whole = stream([](Writer &w) {
        stored(w, QByteArray(1000, 'x'), false);
        fixed(w, {literal(1), match(258, 1)}, true);
    });
    QTest::newRow("ends in a stored block") << whole.left(2 + 5 + 600) << Counts{600, 1, 0} << false;
    QTest::newRow("ends in its header") << whole.left(2 + 3) << Counts{0, 1, 0} << false;
    QTest::newRow("ends in a block's end code") << whole.left(whole.size() - 1)
                                                << Counts{1259, 2, 0} << false;
    QTest::newRow("ends in a block of codes") << whole.left(whole.size() - 2) << Counts{1001, 2, 0} << false;
    QTest::newRow("ends in a dynamic block's tables")
        << stream([](Writer &w) { dynamic(w, fullCodes(), {}, true); }).left(40) << Counts{0, 1, 1} << false;
}

// Fed in pieces of every size, and then more bytes (another stream's
// blocks, which a stream that ended or stopped never reads on into).
void TestDeflateCount::counts()
{
    QFETCH(QByteArray, stream);
    QFETCH(Counts, counts);
    QFETCH(bool, ended);
    Writer more;
    fixed(more, {literal(1), match(258, 1)}, true);
    const qint64 codes = counted(stream).codes;
    for (const qint64 piece : pieceSizes) {
        const deflatecount::Counted c = counted(stream, piece);
        const QByteArray in = "in pieces of " + QByteArray::number(piece);
        QVERIFY2(c.bytes == counts.bytes, in + ": " + QByteArray::number(c.bytes));
        QVERIFY2(c.blocks == counts.blocks, in + ": " + QByteArray::number(c.blocks));
        QVERIFY2(c.dynamicBlocks == counts.dynamicBlocks, in);
        QVERIFY2(c.codes == codes, in);
        if (ended)
            QVERIFY2(counted(stream, piece, noLimits, more.bytes()).bytes == counts.bytes, in);
    }
}

// Counting stops once a count is over its limit: a row at each side of
// each, over a stream of 10 blocks, the even ones dynamic, each of 1000
// bytes.
void TestDeflateCount::limits_data()
{
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<int>("maxBlocks");
    QTest::addColumn<int>("maxDynamic");
    QTest::addColumn<int>("maxCodes");
    QTest::addColumn<Counts>("counts");

    const int any = 1 << 30;
    QTest::newRow("none reached") << 10000 << 10 << 5 << 10000 << Counts{10000, 10, 5};
    QTest::newRow("bytes over") << 9999 << 10 << 5 << any << Counts{10000, 10, 5};
    QTest::newRow("bytes over at the fourth block") << 3500 << 10 << 5 << any << Counts{3501, 4, 2};
    QTest::newRow("blocks over") << 10000 << 9 << 5 << any << Counts{10000, 10, 5};
    QTest::newRow("blocks over at the fourth") << 10000 << 3 << 5 << any << Counts{4000, 4, 2};
    QTest::newRow("dynamic blocks over") << 10000 << 10 << 4 << any << Counts{9000, 9, 5};
    QTest::newRow("dynamic blocks over at the third")
        << 10000 << 10 << 2 << any << Counts{5000, 5, 3};
    QTest::newRow("codes over in the fifth block") << any << any << any << 4500 << Counts{4501, 5, 3};
}

void TestDeflateCount::limits()
{
    QFETCH(int, maxBytes);
    QFETCH(int, maxBlocks);
    QFETCH(int, maxDynamic);
    QFETCH(int, maxCodes);
    QFETCH(Counts, counts);
    Writer out = zlibStream();
    QVector<Symbol> data{literal(0)};
    for (int i = 0; i < 999; ++i)
        data << literal(i % 251);
    for (int block = 0; block < 10; ++block) {
        if (block % 2 == 0)
            dynamic(out, fullCodes(), data, block == 9);
        else
            fixed(out, data, block == 9);
    }
    // The whole stream is fed, in pieces of every size: the counter stops
    // where the limit is gone over, however it is cut.
    const QByteArray stream = out.bytes();
    const deflatecount::Limits limits{maxBytes, maxBlocks, maxDynamic, maxCodes};
    for (const qint64 piece : pieceSizes) {
        const deflatecount::Counted c = counted(stream, piece, limits);
        const QByteArray in = "in pieces of " + QByteArray::number(piece);
        QVERIFY2(c.bytes == counts.bytes, in + ": " + QByteArray::number(c.bytes));
        QVERIFY2(c.blocks == counts.blocks, in);
        QVERIFY2(c.dynamicBlocks == counts.dynamicBlocks, in);
        // Each a literal.
        QVERIFY2(c.codes == c.bytes, in);
    }
    // The stream holds 10,000 bytes and codes in 10 blocks, 5 dynamic.
    deflatecount::Counter counter(limits);
    counter.feed(stream.constData(), stream.size());
    QCOMPARE(counter.over(),
             maxBytes < 10000 || maxBlocks < 10 || maxDynamic < 5 || maxCodes < 10000);
}

// zlib's streams of every kind of block count to their inflated size, and
// past the limit over it; cut short, to less.
void TestDeflateCount::zlibStreams_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("level");

    QByteArray noise(300000, '\0');
    QRandomGenerator random(7);
    for (char &c : noise)
        c = char(random.bounded(256));
    QByteArray text;
    for (int i = 0; text.size() < 500000; ++i)
        text += QByteArray::number(i * 7919 % 1000) + (i % 13 ? " " : "\n");
    for (int level : {0, 1, 6, 9}) {
        const QByteArray name = "level " + QByteArray::number(level);
        QTest::newRow(name + ", nothing") << QByteArray() << level;
        QTest::newRow(name + ", a byte") << QByteArray("a") << level;
        QTest::newRow(name + ", 5 MB of zeros") << QByteArray(5000000, '\0') << level;
        QTest::newRow(name + ", noise") << noise << level;
        QTest::newRow(name + ", text") << text << level;
    }
}

void TestDeflateCount::zlibStreams()
{
    QFETCH(QByteArray, data);
    QFETCH(int, level);
    const QByteArray stream = qCompress(data, level).mid(4);
    QCOMPARE(counted(stream).bytes, qint64(data.size()));
    if (data.size() > 1) {
        const qint64 limit = data.size() / 2;
        const qint64 over =
            counted(stream, 0, {limit, noLimits.blocks, noLimits.dynamicBlocks}).bytes;
        QVERIFY(over > limit);
        QVERIFY(over <= data.size());
        QVERIFY(counted(stream.left(stream.size() / 2)).bytes < data.size());
    }
}

// The walk reads a code from a word of the bytes at once while 8 bytes lie
// ahead, else a bit at a time, and walks a step again from its start where a
// piece ends within it: fed in pieces of 1 to 9 bytes (every code the
// careful way, and every step cut at each of its bytes) or of libpng's
// 8 KiB reads, zlib's streams of every kind count as they do whole, and
// stop where they do whole past a limit of half their bytes (within a
// stored block too, at the byte over it).
void TestDeflateCount::zlibStreamsInPieces()
{
    QFETCH(QByteArray, data);
    QFETCH(int, level);
    const QByteArray stream = qCompress(data, level).mid(4);
    const deflatecount::Counted whole = counted(stream);
    const deflatecount::Limits half{data.size() / 2, noLimits.blocks, noLimits.dynamicBlocks};
    const qint64 over = counted(stream, 0, half).bytes;
    for (const qint64 piece : {1, 2, 7, 9, 8192}) {
        const deflatecount::Counted c = counted(stream, piece);
        const QByteArray in = "in pieces of " + QByteArray::number(piece);
        QVERIFY2(c.bytes == qint64(data.size()), in + ": " + QByteArray::number(c.bytes));
        QVERIFY2(c.blocks == whole.blocks, in);
        QVERIFY2(c.dynamicBlocks == whole.dynamicBlocks, in);
        QVERIFY2(c.codes == whole.codes, in);
        QVERIFY2(counted(stream, piece, half).bytes == over, in);
    }
}

QTEST_GUILESS_MAIN(TestDeflateCount)
#include "tst_deflatecount.moc"
