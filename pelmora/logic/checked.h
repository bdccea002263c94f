#ifndef CHECKED_H
#define CHECKED_H

// What every check of outside bytes gives back: the checked value, or the
// reason it was refused in a few plain words for a note ("the file is too
// large."). One type for every file a player picks (a picture, a GIF, a
// sound, a layout, a theme) and for the bounded read and write beneath them,
// so a caller reads each result the same way:
//
//     const Checked<QByteArray> bytes = filebytes::read(path, bound);
//     if (!bytes)
//         return showNote(bytes.whyNot());
//     use(*bytes);

#include <QString>

#include <optional>
#include <utility>

// The value of a check that gives back nothing but "good".
struct Passed
{
};

template <typename T = Passed>
class Checked
{
public:
    // A good result.
    Checked(T value) : held(std::move(value)) {}
    // A refused one, with its reason.
    static Checked refused(QString why)
    {
        Checked result;
        result.why = std::move(why);
        return result;
    }
    // A refusal passed on from a check of another type.
    template <typename U>
    static Checked refused(const Checked<U> &other)
    {
        return refused(other.whyNot());
    }

    explicit operator bool() const { return held.has_value(); }
    bool good() const { return held.has_value(); }
    const T &operator*() const & { return *held; }
    T &operator*() & { return *held; }
    T &&operator*() && { return std::move(*held); }
    const T *operator->() const { return &*held; }
    T *operator->() { return &*held; }
    // The reason of a refusal; empty for a good result.
    const QString &whyNot() const { return why; }

private:
    Checked() = default;
    std::optional<T> held;
    QString why;
};

// A good result with nothing to give back.
inline Checked<> passed()
{
    return Checked<>(Passed{});
}

// A refusal, for a check that gives back T (nothing but "good" by default):
// refusal("it is a folder."), refusal<QByteArray>(why).
template <typename T = Passed>
Checked<T> refusal(const QString &why)
{
    return Checked<T>::refused(why);
}

#endif
