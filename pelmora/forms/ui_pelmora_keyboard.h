#ifndef UI_PELMORA_KEYBOARD_H
#define UI_PELMORA_KEYBOARD_H

#include <QRect>
#include <QtWidgets>

// The on-screen keyboard, the Alphabet Bar above it and the guide bars across
// the window. Every key is a stack of labels on one rectangle; numbered
// families are indexed by their number, slot 0 unused.
struct Ui_pelmoraKeyboard
{
    // Layers of the 47 character keys, by key number.
    QLabel *bg[48] = {};
    QLabel *img[48] = {};
    QLabel *shield[48] = {};
    // Layers every one of the 54 keys has, by key number.
    QLabel *displayNone[55] = {};
    QLabel *pulsate[55] = {};
    QLabel *u[55] = {};
    // Key legends, Alphabet Bar cells and their backgrounds, by character number.
    QLabel *r_2[95] = {};
    QLabel *r[95] = {};
    QLabel *rbg[95] = {};

    // The seven special keys: background, picture and caption.
    QLabel *bgBackSpace = nullptr;
    QLabel *bgTab = nullptr;
    QLabel *bgCapsLock = nullptr;
    QLabel *bgEnter = nullptr;
    QLabel *bgShiftLeft = nullptr;
    QLabel *bgShiftRight = nullptr;
    QLabel *bgSpacebar = nullptr;
    QLabel *imgBackSpace = nullptr;
    QLabel *imgTab = nullptr;
    QLabel *imgCapsLock = nullptr;
    QLabel *imgEnter = nullptr;
    QLabel *imgShiftLeft = nullptr;
    QLabel *imgShiftRight = nullptr;
    QLabel *imgSpacebar = nullptr;
    QLabel *labelBackSpace = nullptr;
    QLabel *labelTab = nullptr;
    QLabel *labelCapsLock = nullptr;
    QLabel *labelEnter = nullptr;
    QLabel *labelShiftLeft = nullptr;
    QLabel *labelShiftRight = nullptr;
    QLabel *labelSpacebar = nullptr;

    // Home-row marks on F and J, and a blank label on the Z key.
    QLabel *underScoreLeft = nullptr;
    QLabel *underScoreRight = nullptr;
    QLabel *r52_3 = nullptr;

    // Guide bars: vertical v1..v29, horizontal h1..h4 and h1_2..h4_2.
    QLabel *v[30] = {};
    QLabel *h[5] = {};
    QLabel *h_2[5] = {};

    void setupKeyboard(QWidget *centralWidget);
    void retranslateKeyboard();

    // The character keys of one keyboard row, left to right, at a 62 px pitch.
    struct KeyRow
    {
        int y;
        int firstX;
        int count;
        int keys[13];
    };
    static constexpr KeyRow keyRows[4] = {
        {394, 148, 13, {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
        {454, 242, 13, {17, 23, 5, 18, 20, 25, 21, 9, 15, 16, 40, 41, 42}},
        {514, 274, 11, {1, 19, 4, 6, 7, 8, 10, 11, 12, 43, 44}},
        {574, 304, 10, {26, 24, 3, 22, 2, 14, 13, 45, 46, 47}},
    };

    // The rectangle every layer of key 1..54 shares.
    static QRect keyRect(int key);
};

#endif
