/*
 * Fills the Word List table from a fixed array. Each array row names a table row and the texts for
 * its first two columns. The strings are only marked for translation where they are defined;
 * retranslateWordList translates them as it writes them into the table. Table rows missing from
 * the array, and columns given as nullptr, keep whatever text their items already hold.
 */
#include "forms/ui_pelmora_mainscreen.h"

#include "forms/formkit.h"

#include <QCoreApplication>

// The phrase table: walk captions in other scripts with their walk codes, and
// interface words with their Russian renderings. Nothing shows or reads it.

namespace {

// One table row: its index and up to two column texts. The array lists rows in rising order, with
// gaps such as 15, 29 and 78.
struct PhraseRow {
    // Table row index, passed directly to table->item.
    int row;
    const char *first;  // column 0, nullptr: no text
    const char *second; // column 1, nullptr: no text
};

// QT_TRANSLATE_NOOP marks each literal for extraction under the pelmora context and evaluates to
// the literal itself, so the array holds the source strings unchanged.
#define P(text) QT_TRANSLATE_NOOP("pelmora", text)

// Rows 50 and 51 of column 0 hold backslash-n pairs, not line breaks.
const PhraseRow phrases[] = {
    {0, P("अ-ौ"), P("forward vowels")},
    {1, P("А - Я"), P("for con")},
    {2, P("а - я"), P("for var")},
    {3, P("1 - /"), P("for nl")},
    {4, P("а - /"), P("for all")},
    {5, P("ौ-अ"), P("rev vow")},
    {6, P("Я - А"), P("rev con")},
    {7, P("я - а"), P("rev var")},
    {8, P("/ - 1"), P("nl")},
    {9, P("/ - а"), P("all")},
    {10, P("ए ई ॢ"), P("ran vow")},
    {11, P("Ж Ы Н"), P("con")},
    {12, P("х я й"), P("var")},
    {13, P("№ 9 !"), P("num li")},
    {14, P("э Я )"), P("all")},
    {16, P("Help"), P("Помощь")},
    {17, P("Hint"), P("Подсказка")},
    {18, P("Enter"), P("Ввод")},
    {19, P("Shift"), P("Изменение ")},
    {20, P("Space"), P("Пробел")},
    {21, P("Caps Lock"), P("Заглавные")},
    {22, P("Forward"), P("Вперёд")},
    {23, P("Reverse"), P("Назад")},
    {24, P("Random"), P("Случайно")},
    {25, P("Find the vowel: Hard-Soft Pairs"), P("Найдите Гласные:  Трудно–Мягкий")},
    {26, P("Find the vowel: All Hards then Softs"), P("Найдите Гласные:  Трудно /Мягкий")},
    {27, P("Start"), P("Начать")},
    {28, P("Stop"), P("Стоп")},
    {30, P("Select<br>Game"), P("Выберите<br> Игру")},
    {31, P("Explore the World"), P("Исследуйте мир")},
    {32, P("French Alphabet Bar"), P("Русский <br>Бар Алфавита")},
    {33, P("Turn Off"), P("Выключить")},
    {34, P("Turn On"), P("Включить")},
    {35, P("Game Difficulty"), P("Сложность игры")},
    {36, P("Soft"), P("Мягкий")},
    {37, P("Strict"), P("Строгий ")},
    {38, P("Letters Displayed"), P("Показанные буквы")},
    {39, P("Both"), P("Оба ")},
    {40, P("Ruduzor"), P("Английский \n")},
    {41, P("French"), P("Русский ")},
    {42, P("White"), P(" Белый")},
    {43, P("Current Game"), P("Текущая игра")},
    {44, P("Blue "), P("Cиний")}, // a Latin C first
    {45, P("Find the Vowel"), P("Найдите гласную")},
    {46, P("Find the Vowel - Row"), P("Найдите гласную - ряд")},
    {47, P("Find the Vowel - Column"), P("Найдите гласную - столбец")},
    {48, P("Start <br>Game"), P("Начать <br> Игру")},
    {49, P("Keyboard Options"), P("Настройки клавиатуры")},
    {50, P("  Soft dificulity:\\n     Use your computer's\\n     spacebar for entry."),
     P("Выберите письмо с компьютером, клавиатура.<br>Нажать пробел после принятия отбора.")},
    {51, P("  Strict dificulity:\\n     Entry made afer any \\n     key is pressed. Carefull."),
     P("Выберите письмо с компьютером, клавиатуры.<br>Выбор вступил автоматически.")},
    {52, P("Correct"), P("Верно")},
    {53, P("None"), P("Ничего")},
    {54, P("Both"), P("Оба")},
    {55, P("Characters"), P("Символы")},
    {56, P("Letters"), P("Буквы")},
    {57, P("अ-"), nullptr},
    {58, P("^ - \\"), nullptr},
    {59, P("A - \\"), nullptr},
    {60, P("Z - A"), nullptr},
    {61, P("\\ - ^"), nullptr},
    {62, P("\\ - A"), nullptr},
    {63, P("QXR"), nullptr},
    {64, P("\"Ü€"), nullptr},
    {65, P("°DÖN"), nullptr},
    {66, P("A - Э"), nullptr},  // Latin A, Cyrillic Э
    {67, P("А| - Э|"), nullptr}, // Cyrillic А and Э
    {68, P("\"Correct\""), P("\"Исправлять\"")},
    {69, P("\"Correct\" On"), P("\"Исправлять\" От")},
    {70, P("\"Correct\" Off"), P("\"Исправлять\" На")},
    {71, P("Class Over."), P("Урок окончен.")},
    {72, P("Another lesson?"), P("Ещё один урок?")},
    {73, P("You entered letter number"), P("Вы ввели букву номер")},
    {74, P("Animation"), P("Анимация")},
    {75, P("Letters"), P("French")},
    {76, P("Starts game. <br>Resets all scores.<br>Disables animation radio buttons."),
     P("Игра запусков.\n<br>Стереть табло.\n<br>Анимации кнопка аудиосистемы  отключение.\n")},
    {77, P("Stops game.<br>Stops timer.<br>Enables animation radio buttons."),
     P("Остановиться Игру.\n<br>Остановиться Таймер.\n<br>Включать анимация кнопка аудиосистемы\n")},
    {79, P("Selection  is entered when spacebar is pressed."), P("Выбор вводится после нажатия пробела.")},
    {80, P("Selection is entered after key is pressed."), P("Выбор вводится после нажатия клавиши.")},
    {81, nullptr, P("“The last letter in both alphabets ends on the \nsame key.”\n")},
    {82, nullptr,
     P("<br>To get the closing » on a word processer, strike \n« again without any white spaces,  after  "
       "typing the word to be quoted.\n  &nbsp;   «Как это»")},
    {83, P("Prior"), P("Предыдущий")},
    {84, P("French Silk Highlight"), P("Золотой Выделите")},
};

#undef P

} // namespace

// Sets the group's title, then writes each array row's non-null columns through formkit::tr.
void Ui_pelmoraMainScreen::retranslateWordList()
{
    wordList->setTitle(formkit::tr("Word List"));
    // Items are addressed by row and column, so sorting must be off while
    // the texts are set; the table's own setting is restored afterwards.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    // Walks the array in order; for row 57 only column 0 is written, and for row 81 only column 1.
    for (const PhraseRow &phrase : phrases) {
        // QTableWidget::item returns null for a cell that has no item, and the result is used
        // unchecked. Each listed row must therefore have an item in every column it fills.
        if (phrase.first)
            table->item(phrase.row, 0)->setText(formkit::tr(phrase.first));
        if (phrase.second)
            table->item(phrase.row, 1)->setText(formkit::tr(phrase.second));
    }
    // Turning sorting back on sorts the table at once by its current sort column, so afterwards
    // items may no longer sit at the row numbers listed above.
    table->setSortingEnabled(sorting);
}
