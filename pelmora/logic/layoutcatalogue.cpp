/*
 * Holds the text of every key for each built-in layout, along with the names each layout page goes
 * by, and answers lookups by page and key number. keyText and keyTexts read a page's table, where
 * key k sits at index k - 1. Numbers above TableKeyCount take the shared special-key captions
 * instead. Texts stay UTF-8 literals until asked for and come back as written, blanks included.
 * The Custom page has no table, so every text lookup for it comes back empty.
 */
#include "logic/layoutcatalogue.h"

namespace layoutcatalogue {

namespace {

// Key texts K1..K47 of the built-in layouts, one keyboard row per line: the
// letter keys a..z, the number row from the backtick key to "=", then the keys
// [ ] \ ; ' , . /. Every blank belongs to its text. Combining marks, letters
// that look like others (Greek, Cyrillic, İ, Đ, Ð, the precomposed hamza and
// madda letters), the quotation mark, the vertical line and the backtick are
// written as code points so no editor or normaliser can change them unseen.

const char *const arabic[TableKeyCount] = {
    u8" \u0650", u8"\u0644\u0622 ", u8" }", u8" ]", u8" \u064F", u8" [", u8"\u0644\u0623 ", u8"\u0623 ", u8" ÷", u8"ـ ", u8" ،", u8" /", u8" ’", u8"\u0622 ", u8" ×", u8"؛ ", u8" \u064E", u8" \u064C", u8" \u064D", u8"\u0644\u0625 ", u8" ‘", u8" {", u8" \u064B", u8"  \u0652", u8"\u0625 ", u8" ~",
    u8" \u0651", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" _", u8" +",
    u8" <", u8" >", u8" \u007C", u8" :", u8" \u0022", u8" ,", u8" .", u8"؟ ",
};

// Texts sit in the places of keys a..z, so keyText(1, 1) returns " 日".
const char *const cangjie[TableKeyCount] = {
    u8" 日", u8" 月", u8" 金", u8" 木", u8" 水", u8" 木", u8" 土", u8" 竹", u8" 山", u8" 十", u8" 大", u8" 中", u8" 一", u8" 弓", u8" 人", u8" 心", u8" 手", u8" 口", u8" 尸", u8" 廿", u8" 山", u8" 女", u8" 田", u8" 難", u8"卜", u8" 重",
    u8" \u0060", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" -", u8" =",
    u8" [", u8" ]", u8" \\", u8" ;", u8" '", u8" ,", u8" .", u8" /",
};

// Unlike most tables, these texts carry no leading blank, and keyText returns them unpadded.
const char *const dayi[TableKeyCount] = {
    u8"人", u8"馬", u8"鹿", u8"日", u8"一", u8"土", u8"手", u8"鳥", u8"木", u8"月", u8"立", u8"女", u8"雨", u8"魚", u8"口", u8"耳", u8"石", u8"工", u8"革", u8"t", u8"艸", u8"禾", u8"山", u8"水", u8"火", u8"心",
    u8"巷", u8"言", u8"牛", u8"目", u8"四", u8"王", u8"門", u8"田", u8"米", u8"足", u8"金", u8"鄉", u8"",
    u8"路", u8"街", u8"鎮", u8"虫", u8"號", u8"力", u8"舟", u8"竹",
};

// K30 has its blank before the mark and K31 has two blanks after it; both are kept as written.
const char *const zhuyin[TableKeyCount] = {
    u8"ㄇ", u8"ㄖ", u8"ㄏ", u8"ㄎ", u8"ㄍ", u8"ㄑ", u8"ㄕ", u8"ㄘ", u8"ㄛ", u8"ㄨ", u8"ㄜ", u8"ㄠ", u8"ㄩ", u8"ㄙ", u8"ㄟ", u8"ㄣ", u8"ㄆ", u8"ㄐ", u8"ㄋ", u8"ㄔ", u8"一", u8"ㄒ", u8"ㄊ", u8"ㄌ", u8"ㄗ", u8"ㄈ ",
    u8"", u8"ㄅ", u8"ㄉ", u8" \u02C7", u8"\u02CB  ", u8"ㄓ", u8" \u02CA", u8" \u02D9", u8"ㄚ", u8"ㄞ", u8"ㄢ", u8"ㄦ", u8"",
    u8"", u8"", u8"", u8"ㄤ", u8"", u8"ㄝ", u8"ㄡ", u8"ㄥ",
};

// Several number-row texts hold more than one code point; K31 is a blank and two code points, a
// QString of length 3.
const char *const devanagari[TableKeyCount] = {
    u8" \u094B", u8" व", u8" म", u8" \u094D", u8" \u093E", u8" \u093F", u8" \u0941", u8" प", u8" ग", u8" र", u8" क", u8" त", u8" स", u8" ल", u8" द", u8" ज", u8" \u094C", u8" \u0940", u8" \u0947", u8" \u0942", u8" ह", u8" न", u8" \u0948", u8" \u0902", u8" ब", u8" \u0946",
    u8" ऒ", u8" ऍ", u8" \u0945", u8" \u094D\u0930", u8" \u0930\u094D", u8" \u091C\u094D\u091E", u8" \u0924\u094D\u0930", u8" \u0915\u094D\u0937", u8" \u0936\u094D\u0930", u8" (", u8" )", u8" \u0903", u8" ऋ",
    u8" ढ", u8" ञ", u8" ऑ", u8" छ", u8" ठ", u8" ष", u8" ।", u8" \u095F",
};

// Places follow the key, not the printed letter: K1, the a key, reads " Q", and K17, the q key,
// reads " A".
const char *const french[TableKeyCount] = {
    u8" Q", u8" B", u8" C", u8" D", u8" E", u8" F", u8" G", u8" H", u8" I", u8" J", u8" K", u8" L", u8" ?", u8" N", u8" O", u8" P", u8" A", u8" R", u8" S", u8" T", u8" U", u8" V", u8" Z", u8" X", u8" Y", u8" W",
    u8" ²", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" )", u8" =",
    u8" ¨", u8" $", u8" *", u8" M", u8"%", u8" ;", u8" :", u8" !",
};

// Number-row texts end in zero, one or two blanks, as in " 4  " for K31.
const char *const greek[TableKeyCount] = {
    u8" \u0391", u8" \u0392", u8" \u03A8", u8" \u0394", u8" \u0395", u8" \u03A6", u8" \u0393", u8" \u0397", u8" \u0399", u8" \u039E", u8" \u039A", u8" \u039B", u8" \u039C", u8" \u039D", u8" \u039F", u8" \u03A0", u8" ;", u8" \u03A1", u8" \u03A3", u8" \u03A4", u8" \u0398", u8" \u03A9", u8" \u03C2", u8" \u03A7", u8" \u03A5", u8" \u0396",
    u8" ~", u8" 1 ", u8" 2 ", u8" 3 ", u8" 4  ", u8" 5  ", u8" 6  ", u8" 7  ", u8" 8  ", u8" 9", u8" 0", u8" _", u8" +",
    u8" {", u8" }", u8" \u007C", u8" :  ", u8" \u0022", u8" <", u8" >", u8" ?",
};

// Letter texts begin with runs of blanks, eight for K1 and seven for K3.
const char *const hebrew[TableKeyCount] = {
    u8"        ש", u8"        נ", u8"       ב", u8"       ג", u8"       ק", u8"       כ", u8"       ע", u8"        י", u8"        ן", u8"       ח", u8"       ל", u8"       ך", u8"       צ", u8"        מ", u8"       ם", u8"       פ", u8" /", u8"        ר", u8"       ד", u8"       א", u8"        ו", u8"       ה", u8" '", u8"       ס", u8"        ט", u8"        ז",
    u8" ;", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" -", u8" =",
    u8" ]", u8" [", u8"  \u05BB", u8"       ף", u8" ,", u8"       ת", u8"        ץ", u8" /",
};

// K40, "ö", is the only text here without a leading blank.
const char *const icelandic[TableKeyCount] = {
    u8" A", u8" B", u8" C", u8" D", u8" E", u8" F", u8" G", u8" H", u8" I", u8" J", u8" K", u8" L", u8" M", u8" N", u8" O", u8" P", u8" Q", u8" R", u8" S", u8" T", u8" U", u8" V", u8" W", u8" X", u8" Y", u8" Z",
    u8" °", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8"ö", u8" _",
    u8" \u00D0", u8" '", u8" +", u8" Æ", u8" '", u8" ,", u8" .", u8" þ",
};

const char *const italian[TableKeyCount] = {
    u8" A", u8" B", u8" C", u8" D", u8" E", u8" F", u8" G", u8" H", u8" I", u8" J", u8" K", u8" L", u8" M", u8" N", u8" O", u8" P", u8" Q", u8" R", u8" S", u8" T", u8" U", u8" V", u8" W", u8" X", u8" Y", u8" Z",
    u8" \u007C", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" ?", u8" ^",
    u8" è", u8" *", u8" §", u8" ç", u8" °", u8" ;", u8" :", u8" _",
};

// K8 has no leading blank and K38 has two trailing ones.
const char *const japanese[TableKeyCount] = {
    u8" ち", u8" \u30CB", u8" そ", u8" し", u8" ぃ", u8" は", u8" き", u8"\u3031", u8" に", u8" ま", u8" の", u8" \u30BD", u8" も", u8" み", u8" ら", u8" せ", u8" た", u8" す", u8" と", u8" か", u8" な", u8" ひ", u8" て", u8" さ", u8" ん", u8" つ",
    u8"", u8" ぬ", u8" ふ", u8" あ", u8" ぅ", u8" え", u8" ぉ", u8" や", u8" ゆ", u8" よ", u8" わ", u8" ほ  ", u8" へ",
    u8" \uFF9E", u8" \uFF61", u8" \uFF70", u8" れ", u8" け", u8" ね", u8" る", u8" め",
};

// Letter texts have no blank, while the other two rows do.
const char *const korean[TableKeyCount] = {
    u8"ㅁ", u8"ㅠ", u8"ㅊ", u8"ㅇ", u8"ㄷ", u8"ㄹ", u8"ㅎ", u8"ㅗ", u8"ㅑ", u8"ㅓ", u8"ㅏ", u8"ㅣ", u8"ㅡ", u8"ㅜ", u8"ㅐ", u8"ㅔ", u8"ㅂ", u8"ㄱ", u8"ㄴ", u8"ㅅ", u8"ㅕ", u8"ㅍ", u8"ㅈ", u8"ㅌ", u8"ㅛ", u8"ㅋ",
    u8" ~", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" _", u8" +",
    u8" {", u8" }", u8" \u007C", u8" :", u8" \u0022", u8" <", u8" >", u8" ?",
};

// K18 is a text of several characters, and K28 and K29 have no blank.
const char *const persian[TableKeyCount] = {
    u8"  \u064E", u8"\u0625 ", u8"ژ ", u8" \u0650", u8" \u064D", u8" \u0651", u8"\u06C0 ", u8"\u0622 ", u8" ]", u8"ـ ", u8" «", u8" »", u8"ء ", u8"\u0623 ", u8" [", u8" \\", u8" \u064B", u8"ريال", u8"  \u064F", u8" ،", u8" ,", u8"\u0624 ", u8" \u064C", u8"ي ", u8"؛ ", u8"ة ",
    u8" ×", u8"1", u8"2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" _", u8" +",
    u8" }", u8" {", u8"\u007C", u8" :", u8" \u0022", u8" <", u8" >", u8"؟ ",
};

// The letter row matches the ukrainian table except at K19; some number-row texts end in a blank,
// as in K30, " 3 ".
const char *const russian[TableKeyCount] = {
    u8" \u0424", u8" \u0418", u8" \u0421", u8" \u0412", u8" \u0423", u8" \u0410", u8" \u041F", u8" \u0420", u8" \u0428", u8" \u041E", u8" \u041B", u8" \u0414", u8" \u042C", u8" \u0422", u8" \u0429", u8" \u0417", u8" \u0419", u8" \u041A", u8" \u042B", u8" \u0415", u8" \u0413", u8" \u041C", u8" \u0426", u8" \u0427", u8" \u041D", u8" \u042F",
    u8" \u0401", u8" 1", u8" 2", u8" 3 ", u8" 4 ", u8" 5 ", u8" 6", u8" 7", u8" 8", u8" 9 ", u8" )", u8" _", u8" +",
    u8" \u0425", u8" \u042A", u8" /", u8" \u0416", u8" \u042D", u8" \u0411", u8" \u042E", u8" ,",
};

const char *const spanish[TableKeyCount] = {
    u8" A", u8" B", u8" C", u8" D", u8" E", u8" F", u8" G", u8" H", u8" I", u8" J", u8" K", u8" L", u8" M", u8" N", u8" O", u8" P", u8" Q", u8" R", u8" S", u8" T", u8" U", u8" V", u8" W", u8" X", u8" Y", u8" Z",
    u8" °", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" ?", u8" ¿",
    u8" ¨", u8" *", u8" ]", u8" Ñ", u8" [", u8" ;", u8" :", u8" _",
};

const char *const sweden[TableKeyCount] = {
    u8" A", u8" B", u8" C", u8" D", u8" E", u8" F", u8" G", u8" H", u8" I", u8" J", u8" K", u8" L", u8" M", u8" N", u8" O", u8" P", u8" Á", u8" R", u8" S", u8" T", u8" U", u8" V", u8" Š", u8" Č", u8" Ŧ", u8" Z",
    u8" ½", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" ?", u8" ¿",
    u8" Å", u8" Ŋ", u8" \u0110", u8" Ö", u8" Ä", u8" ;", u8" :", u8" _",
};

// Some texts put more than one blank before the character: two for K1, three for K9.
const char *const tibetan[TableKeyCount] = {
    u8"  \u0F71", u8" པ", u8" \u0F69", u8" ཌ", u8" ༗", u8" \u0F3E", u8" \u0F3F", u8" ࿏", u8"   \u0F19", u8" ༂", u8" ག", u8" ལ", u8" ༻", u8" ཎ", u8" ༚", u8" ༛", u8" ༕", u8"  \u0FBC", u8" ༟", u8" ཊ", u8" \u0F18", u8" ཁ", u8" ༖", u8" ཥ", u8"  \u0FBB", u8" ༴",
    u8" ཨ", u8" ༪", u8" ༫", u8" ༬", u8" ༭", u8" ༮", u8" ༯", u8" ༰", u8" ༱", u8" ༲", u8" ༳", u8" ཧ", u8" ཝ",
    u8" ཙ", u8" ཚ", u8" ཛ", u8" ཞ", u8" །", u8" ཐ", u8" ༺", u8" ༻",
};

// As in the french table, places follow keys: K1 reads " U", and K40 reads " Q".
const char *const turkish[TableKeyCount] = {
    u8" U", u8" Ç", u8" V", u8" E", u8" Ğ", u8" A", u8" Ü", u8" T", u8" N", u8" K", u8" M", u8" L", u8" S", u8" Z", u8" H", u8" P", u8" F", u8" I", u8" \u0130", u8" O", u8" R", u8" C", u8" G", u8" Ö", u8" D", u8" J",
    u8" *", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" ?", u8" _",
    u8" Q", u8" W", u8" X", u8" Y", u8" Ş", u8" B", u8" :", u8" ;",
};

const char *const ukrainian[TableKeyCount] = {
    u8" \u0424", u8" \u0418", u8" \u0421", u8" \u0412", u8" \u0423", u8" \u0410", u8" \u041F", u8" \u0420", u8" \u0428", u8" \u041E", u8" \u041B", u8" \u0414", u8" \u042C", u8" \u0422", u8" \u0429", u8" \u0417", u8" \u0419", u8" \u041A", u8" \u0406", u8" \u0415", u8" \u0413", u8" \u041C", u8" \u0426", u8" \u0427", u8" \u041D", u8" \u042F",
    u8" \u0401", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" _", u8" +",
    u8" \u0425", u8" \u0407", u8" \\", u8" \u0416", u8" \u0404", u8" \u0411", u8" \u042E", u8" ,",
};

// Several letter texts put a run of blanks before the letter and one blank after it, as in K13.
const char *const urdu[TableKeyCount] = {
    u8"ژ ", u8"\u0624 ", u8"\u06D3 ", u8"ڑ ", u8"ذ ", u8"ں ", u8"\u06C2 ", u8"ء ", u8"ـ ", u8"\u0622 ", u8"گ ", u8"ي ", u8"        ع ", u8"\u0626 ", u8"چ ", u8"خ ", u8"ظ ", u8"ڈ ", u8"ز ", u8"ث ", u8"\u06C3 ", u8"      س ", u8"ض ", u8"       ف ", u8" \u0651", u8"       ق ",
    u8" ~", u8" 1", u8" 2", u8" 3", u8" 4", u8" 5", u8" 6", u8" 7", u8" 8", u8" 9", u8" 0", u8" _", u8" +",
    u8" }", u8" {", u8" \u007C", u8" :", u8" \u0022", u8" >", u8" <", u8"        ؟",
};
// Indexed by key - TableKeyCount - 1, so the first number past the table is Backspace; the two
// Shift entries are separate keys that share a caption.
const char *const specialCaptions[] = {"Backspace", "Tab",   "Caps Lock", "Enter",
                                       "Shift",     "Shift", "Space Bar"};

} // namespace

// Each row's first value is its position here; pageOfLineOneName returns it, and the other lookups
// index by it. The Custom row's last field, the table, is null, which is what keyText and keyTexts
// test.
const LayoutEntry entries[LayoutCount] = {
    {0, u8"Arabic", "Arabic", 6, "Arabic2", u8"Arabic العربية", "loadArabic", u8"Load Arabic", "radioArabic", u8"Arabic", u8"Arabic", u8"Arabic", arabic},
    {1, u8"Chinese Cangjie", "ChinesC", 17, "Cangji2", u8"Chinese Cangjie 倉頡輸入法", "loadChineseCangjie", u8"Load Chinese Cangjie", "radioChineseCangjie", u8"Chinese Cangjie", u8"Cangjie", u8"Cangjie", cangjie},
    {2, u8"Chinese Dayi", "ChineseD", 18, "Dayi2", u8"Chinese Dayi 中國大邑", "loadChineseDayi", u8"Load Chinese Dayi", "radioChineseDayi", u8"Chinese Dayi", u8"Dayi", u8"Dayi", dayi},
    {3, u8"Chinese Zhuyin", "ChineseZ", 19, "Zhuyin2", u8"Chinese Zhuyin 中國注音", "loadChineseZhuyin", u8"Load Chinese Zhuyin", "radioChineseZhuyin", u8"Chinese Zhuyin", u8"Zhuyin", u8"Zhuyin", zhuyin},
    {4, u8"Custom", "Custom", 0, "Custom2", u8"Custom - Create your own keyboard", "loadCustom", u8"Load Custom", "radioCustom", u8"Custom", u8"Custom", nullptr, nullptr},
    {5, u8"Devanagari", "Devanagari", 3, "Devanagari2", u8"Devanagari देवनागरी", "loadDevanagari", u8"Load Devanagari", "radioDevanagari", u8"Devanagari", u8"Devanagari", u8"Devanagari", devanagari},
    {6, u8"French", "French", 8, "French2", u8"French Français", "loadFrench", u8"Load French", "radioFrench", u8"French", u8"French", u8"French", french},
    {7, u8"Greek", "Greek", 13, "Greek2", u8"Greek Ελληνικός", "loadGreek", u8"Load Greek", "radioGreek", u8"Greek", u8"Greek", u8"Greek", greek},
    {8, u8"Hebrew", "Hebrew", 7, "Hebrew2", u8"Hebrew עברית ", "loadHebrew", u8"Load Hebrew", "radioHebrew", u8"Hebrew", u8"Hebrew", u8"Hebrew", hebrew},
    {9, u8"Icelandic", "Icelandic", 11, "Icelandic2", u8"Icelandic Íslenska", "loadIcelandic", u8"Load Icelandic", "radioIcelandic", u8"Icelandic", u8"Icelandic", u8"Icelandic", icelandic},
    {10, u8"Italian", "Italian", 9, "Italian2", u8"Italian Italiano", "loadItalian", u8"Load Italian", "radioItalian", u8"Italian", u8"Italian", u8"Italian", italian},
    {11, u8"Japanese", "Japanese", 20, "Japanese2", u8"Japanese 日本の", "loadJapanese", u8"Load Japanese", "radioJapanese", u8"Japanese", u8"Japanese", u8"Japanese", japanese},
    {12, u8"Korean", "Korean", 21, "Korea2", u8"Korean 한국어 ", "loadKorean", u8"Load Korean", "radioKorean", u8"Korean", u8"Korean", u8"Korean", korean},
    {13, u8"Persian", "Persian", 41, "Persian2", u8"Persian / Farsi فارسی", "loadPersian", u8"Load Persian", "radioPersian", u8"Persian", u8"Persian", u8"Persian", persian},
    {14, u8"Russian", "Russian", 2, "Russian2", u8"Russian Pусский", "loadRussian", u8"Load Russian", "radioRussian", u8"Russian", u8"Russian", u8"Russian", russian},
    {15, u8"Spanish", "Spanish", 5, "Spanish2", u8"Spanish Español", "loadSpanish", u8"Load Spanish", "radioSpanish", u8"Spanish", u8"Spanish", u8"Spanish", spanish},
    {16, u8"Sweden", "Sweden", 16, "Sweden2", u8"Sweden Sverige", "loadSweden", u8"Load Sweden", "radioSweden", u8"Sweden", u8"Sweden", u8"Sweden", sweden},
    {17, u8"Tibetan", "Tibetan", 10, "Tibetan2", u8"Tibetan བོད་པ་", "loadTibetan", u8"Load Tibetan", "radioTibetan", u8"Tibetan", u8"Tibetan", u8"Tibetan", tibetan},
    {18, u8"Turkish", "Turkish", 14, "Turkish2", u8"Turkish Türk", "loadTurkish", u8"Load Turkish", "radioTurkish", u8"Turkish", u8"Turkish", u8"Turkish", turkish},
    {19, u8"Ukrainian", "Ukrainian", 12, "Ukrainian2", u8"Ukrainian Український", "loadUkrainian", u8"Load Ukrainian", "radioUkrainian", u8"Ukrainian", u8"Ukrainian", u8"Ukrainian", ukrainian},
    {20, u8"Urdu", "Urdu", 15, "Urdu2", u8"Urdu اردو", "loadUrdu", u8"Load Urdu", "radioUrdu", u8"Urdu", u8"Urdu", u8"Urdu", urdu},
};

// page must lie in 0..LayoutCount - 1; Q_ASSERT checks this only in debug builds.
const LayoutEntry &entry(int page)
{
    Q_ASSERT(page >= 0 && page < LayoutCount);
    return entries[page];
}

const char *specialKeyCaption(int key)
{
    // Only numbers from TableKeyCount + 1 to KeyCount have a caption; anything else, character
    // keys included, gives nullptr.
    if (key <= TableKeyCount || key > KeyCount)
        return nullptr;
    return specialCaptions[key - TableKeyCount - 1];
}

QString keyText(int page, int key)
{
    // A page without a table returns nothing even for a special key, so Custom gets no captions
    // here.
    if (page < 0 || page >= LayoutCount || key < 1 || key > KeyCount || !entries[page].table)
        return QString();
    // Special keys read the shared captions, not the page's table.
    if (key > TableKeyCount)
        return QString::fromUtf8(specialKeyCaption(key));
    return QString::fromUtf8(entries[page].table[key - 1]);
}

QStringList keyTexts(int page)
{
    QStringList texts;
    // Pages out of range and the Custom page give an empty list; any other page gives exactly
    // TableKeyCount texts, without special keys.
    if (page < 0 || page >= LayoutCount || !entries[page].table)
        return texts;
    texts.reserve(TableKeyCount);
    for (int key = 1; key <= TableKeyCount; ++key)
        texts << QString::fromUtf8(entries[page].table[key - 1]);
    return texts;
}

// entries is indexed directly, so page must be a valid page. Key 12 with labelSuffix 6 gives
// "u12_6"; with 0 it gives just "u12".
QString previewLabelName(int page, int key)
{
    QString name = QLatin1Char('u') + QString::number(key);
    if (entries[page].labelSuffix)
        name += QLatin1Char('_') + QString::number(entries[page].labelSuffix);
    return name;
}

int pageOfLineOneName(const QString &name)
{
    // A linear scan that compares the decoded UTF-8 exactly and case-sensitively; the first
    // matching row wins, and -1 means no match.
    for (const LayoutEntry &e : entries) {
        if (name == QString::fromUtf8(e.lineOneName))
            return e.page;
    }
    return -1;
}

} // namespace layoutcatalogue
