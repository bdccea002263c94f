#ifndef KEYLOOKS_H
#define KEYLOOKS_H

// The style sheets of the keyboard's looks, built from the window's style
// fragments: a key face (`bg`), a character's Alphabet Bar cell (`rbg`), a
// character's legend (`r`, `r_2`, the home-row marks) and a key's Pelmora
// label (`u`), at rest, pressed, gold (the next-key hint) and done.
//
// Every area that gives a key, a cell, a legend or a Pelmora label one of
// these looks builds it here, so a look has one formula however many areas
// (restore, key press, hints, the game's done marks, effects, colours,
// themes) show it. The functions only join the fragments they are given, in
// a fixed order; each fragment carries its own closing semicolon.

#include <QString>

namespace keylooks {

// The ground a legend or a sample letter stands on: its own (nothing
// written), or clear ("background-color: transparent;", with a blank after
// it where the required text has one).
enum class Ground { Own, Clear, ClearSpaced };

// --- Legends ---------------------------------------------------------------

// A legend in a colour: the ground, the colour, then the font of the
// character's bank. Pressed, gold and done legends are this with the look's
// colour; the upper legends of the keys and the guide-position samples stand
// on a clear ground.
QString legend(const QString &colour, const QString &font, Ground ground = Ground::Own);

// A legend at rest: the character's own paint entry while the paint switch
// of its bank is on, else the bank's colour. The home-row marks use it with
// the lower bank's switch, colour and font.
QString restingLegend(const QString &colour, const QString &paint, bool painted,
                      const QString &font);

// --- Key faces ---------------------------------------------------------------

// A face in one look: the corner shape, the background and the border. The
// plain keys, the demonstration keys and samples of the option pages, a
// painted key in its own entries, the Game Play fields.
QString face(const QString &shape, const QString &background, const QString &border);

// A key face at rest. Either paint switch (background or border) puts on both
// of the key's own paint entries; with neither, the face wears the shared
// background and border.
QString restingKey(const QString &shape, const QString &background, const QString &border,
                   const QString &paintBackground, const QString &paintBorder,
                   bool backgroundPainted, bool borderPainted);

// A pressed key face. Some keys show only their corners while held.
QString pressedKey(const QString &shape, const QString &background, const QString &border,
                   bool cornersOnly);

// The gold key face of the next-key hint.
QString goldKey(const QString &shape, const QString &background, const QString &border);

// The gold face of a key pressed while it carries the hint: no border.
QString pressedGoldKey(const QString &shape, const QString &background);

// The gold highlight button's sample of the gold look: the key shape, the
// gold background and a text colour.
QString goldSample(const QString &shape, const QString &background, const QString &colour);

// --- Alphabet Bar cells ------------------------------------------------------

// A cell in one background: the corner shape, then the background.
QString cell(const QString &shape, const QString &background);

// A cell at rest: its key's own background paint while the background paint
// switch is on, else the shared key background.
QString restingCell(const QString &shape, const QString &background,
                    const QString &paintBackground, bool backgroundPainted);

// A pressed cell: a done character's cell keeps its done background.
QString pressedCell(const QString &shape, const QString &background,
                    const QString &doneBackground, bool done);

// The gold cell of the next-key hint.
QString goldCell(const QString &shape, const QString &background);

// The cell of a character the game has marked done.
QString doneCell(const QString &shape, const QString &background);

// --- Pelmora labels ----------------------------------------------------------

// A Pelmora label in a colour: the colour, the Pelmora font and its size.
QString pelmoraLabel(const QString &colour, const QString &font, const QString &size);

// A Pelmora label at rest: the key's own paint entry while the Pelmora paint
// switch is on, else the Pelmora colour. A label never painted (an empty
// entry) keeps the Pelmora colour, so switching the layer on blanks nothing.
QString restingPelmora(const QString &colour, const QString &paint, bool painted,
                       const QString &font, const QString &size);

// A Pelmora label on a pressed key: the keypress colour while the Pelmora row
// is awake (`rbLive`), else no colour of its own.
QString pressedPelmora(const QString &keypressColour, bool live, const QString &font,
                       const QString &size);

// A Pelmora label on the gold key: the highlight colour while the Pelmora row
// is awake, else the plain Pelmora colour.
QString goldPelmora(const QString &highlightColour, const QString &colour, bool live,
                    const QString &font, const QString &size);

// --- Sample letters of the option pages --------------------------------------

// A sample letter: the ground, the colour, the sample's size and the font of
// its row.
QString sampleLetter(const QString &colour, const QString &size, const QString &font,
                     Ground ground = Ground::Own);

// The demonstration letters of the finished keys: a done cell in the sample
// corners with the done colour, the sample size and the font.
QString doneSample(const QString &shape, const QString &background, const QString &colour,
                   const QString &size, const QString &font);

// --- The wallpaper ------------------------------------------------------------

// The wallpaper: its background and border, then its picture's fragment
// (the picture, or that it does not repeat), if any.
QString wallpaper(const QString &background, const QString &border,
                  const QString &picture = QString());

} // namespace keylooks

#endif
