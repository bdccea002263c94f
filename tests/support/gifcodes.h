#ifndef GIFCODES_H
#define GIFCODES_H

// GIF frame data built bit by bit for the tests of the GIF checks.

#include <QByteArray>

// LZW codes packed as a GIF frame holds them: the code size, then the codes
// lowest bit first in sub-blocks of up to 255 bytes, then the terminator.
class Codes
{
public:
    explicit Codes(int codeSize = 2) : size(codeSize) {}

    Codes &put(int code, int width)
    {
        bits |= quint64(code) << count;
        count += width;
        while (count >= 8) {
            raw.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
        return *this;
    }
    // `pixels` pixels of colour 1, one code each; a clear code before every
    // two keeps the codes 3 bits wide. The end code follows.
    Codes &pixels(qint64 pixels)
    {
        for (qint64 i = 0; i < pixels; ++i) {
            if (i % 2 == 0)
                put(4, 3);
            put(1, 3);
        }
        return put(5, 3);
    }
    // Fills the table with ever longer strings of colour 1 (codes 6 to 4095,
    // the last standing for 4,091 pixels: 8,370,186 in all), then names the
    // longest `repeats` times.
    Codes &longStrings(int repeats)
    {
        put(4, 3).put(1, 3);
        int width = 3;
        for (int next = 6; next < 4096;) {
            put(next, width);
            if (++next == (1 << width) && width < 12)
                ++width;
        }
        for (int i = 0; i < repeats; ++i)
            put(4095, 12);
        return *this;
    }
    QByteArray data() const
    {
        QByteArray packed = raw;
        if (count > 0)
            packed.append(char(bits & 0xff));
        QByteArray out(1, char(size));
        for (int i = 0; i < packed.size(); i += 255) {
            const QByteArray part = packed.mid(i, 255);
            out += char(part.size()) + part;
        }
        return out + '\0';
    }

private:
    int size;
    QByteArray raw;
    quint64 bits = 0;
    int count = 0;
};

#endif
