// Pulses, explosions and movies on a main window with a virtual clock: the
// explosions of matched keys and their ends, the Random returns, the pulse
// GIF choices and uploads, the end-of-pass shows through the real key handler
// and the evaluators, the key GIFs in the picture slots and the mascot spin.

#include "forms/ui_pelmora.h"
#include "pelmora.h"
#include "pulsegif.h"
#include "windowfixture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString butterflyGif = QStringLiteral(":/new/prefix1/butterfly1.gif");
const QString blankGif = QStringLiteral(":/new/prefix1/blank.gif");

struct Window : TestWindow
{
    explicit Window(QList<int> randomValues = {0}) : TestWindow(EveryFake, std::move(randomValues)) {}

    // A pulse GIF in every player, as 1400 ms after the options frame closes.
    void chooseLoadedButterfly()
    {
        ui()->butterfly->click();
        w.loadVandraxKeyboardGame();
    }

    void walk(const char *button) { w.findChild<QPushButton *>(QLatin1String(button))->click(); }

    // Runs the pass to its end through the evaluator of the checked direction.
    void finishPass()
    {
        while (w.game.matchGameOn) {
            ui()->leUser->setText(ui()->leMatch->text());
            if (ui()->rbForward_2->isChecked())
                w.forwardMG();
            else
                w.reverseMG();
        }
    }

    int count(const QString &what) const
    {
        return int(std::count_if(clock.timeline.begin(), clock.timeline.end(),
                                 [&](const QPair<qint64, QString> &shot) { return shot.second == what; }));
    }
    qint64 dueOf(const QString &what) const
    {
        for (const auto &shot : clock.timeline)
            if (shot.second == what)
                return shot.first;
        return -1;
    }

    bool onTop(QWidget *widget) const
    {
        return widget->parentWidget()->children().last() == widget;
    }

    // Every widget of character key k stands, its picture at home.
    bool keyStands(int k)
    {
        Ui_pelmora *u = ui();
        return !u->bg[k]->isHidden() && !u->shield[k]->isHidden() && !u->u[k]->isHidden()
               && !w.keyUpperLabels.at(k - 1)->isHidden() && !w.keyLowerLabels.at(k - 1)->isHidden()
               && u->pulsate[k]->isHidden() && u->img[k]->pos() == u->bg[k]->pos();
    }
};

QString copyOf(const QString &resource, const QString &dir, const QString &name)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile::remove(path);
    if (!QFile::copy(resource, path))
        return QString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// Whether the players read the checked bytes: a buffer each over the one
// copy the window keeps, never the file.
bool readsTheCheckedBytes(const pelmora &w, QMovie &movie)
{
    const auto *buffer = qobject_cast<const QBuffer *>(movie.device());
    return movie.fileName().isEmpty() && buffer && !w.pictures().pulseGif().bytes().isEmpty()
           && buffer->data().constData() == w.pictures().pulseGif().bytes().constData();
}

QString write(const QString &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return file.fileName();
}

} // namespace

class TestPulses : public QObject
{
    Q_OBJECT

private slots:
    void picturesLieOnTheirKeys();
    void explosionOfACharacter_data();
    void explosionOfACharacter();
    void explosionWaitsForExplosionDone();
    void groupEnds_data();
    void groupEnds();
    void groupEndReadsTheRadiosAtTheEnd();
    void randomExplosionAndReturn();
    void randomReturnKeepsAHiddenPelmoraRowHidden();
    void randomExplosionOfEveryCharacter_data();
    void randomExplosionOfEveryCharacter();
    void builtInChoices_data();
    void builtInChoices();
    void fileAndSpeedReachThePlayersAfterTheFrameCloses();
    void noneHidesThePulses();
    void upload_data();
    void upload();
    void clearForgetsTheUploadedGif();
    void reverseVariousThroughTheKeyHandler();
    void stopAfterThreeEntriesBringsTheKeysBack();
    void startBringsKeysLeftAwayBack();
    void reverseAllFinale();
    void keyGifIntoEachSlot_data();
    void keyGifIntoEachSlot();
    void noneEmptiesOnlyTheChosenSlot();
    void clearHighlightRestoresThePassEnd();
    void wideKeysFill();
    void thumbnailsPlayOnlyWithTheirPanel();
    void fiveTurnsOfTheMascot();
    void spinsAfterSpinsKeepTheMascotsSize();
};

void TestPulses::picturesLieOnTheirKeys()
{
    // The explosions send a picture home to its background's place.
    Window g;
    for (int k = 1; k <= 47; ++k)
        QCOMPARE(g.ui()->img[k]->pos(), g.ui()->bg[k]->pos());
    QCOMPARE(g.ui()->bg[27]->pos(), QPoint(148, 394));
    QCOMPARE(g.ui()->bg[47]->pos(), QPoint(862, 574));
    QCOMPARE(g.ui()->bg[17]->pos(), QPoint(242, 454));
}

void TestPulses::explosionOfACharacter_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("partner");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("keysPicture"); // a picture chosen for all keys

    QTest::newRow("a") << 1 << 1 << 27 << "" << false;
    QTest::newRow("A") << 27 << 1 << 1 << "" << false;
    QTest::newRow("f") << 6 << 6 << 32 << "underScoreLeft" << false;
    QTest::newRow("F") << 32 << 6 << 6 << "underScoreLeft" << false;
    QTest::newRow("J") << 36 << 10 << 10 << "underScoreRight" << false;
    QTest::newRow("`") << 53 << 27 << 66 << "" << false;
    QTest::newRow("[") << 79 << 40 << 87 << "" << false;
    QTest::newRow("?") << 94 << 47 << 86 << "" << false;
    QTest::newRow("a, keys picture") << 1 << 1 << 27 << "" << true;
    QTest::newRow("F, keys picture") << 32 << 6 << 6 << "underScoreLeft" << true;
    QTest::newRow("?, keys picture") << 94 << 47 << 86 << "" << true;
}

void TestPulses::explosionOfACharacter()
{
    QFETCH(int, n);
    QFETCH(int, key);
    QFETCH(int, partner);
    QFETCH(QString, mark);
    QFETCH(bool, keysPicture);

    Window g;
    g.ui()->explosion->click();
    g.w.loadVandraxKeyboardGame();
    if (keysPicture) {
        g.ui()->radioKeys->setChecked(true);
        g.ui()->radioSwirl->click();
        QVERIFY(g.w.pictures().holds(PictureFace::Keys));
        QVERIFY(!g.ui()->img[key]->isHidden());
    }
    const bool pictureHidden = g.ui()->img[key]->isHidden();
    g.ui()->leMatch->setText(g.w.keyChars.at(n - 1));
    const QPoint home = g.ui()->bg[key]->pos();

    g.w.explosionDone = false;
    g.w.gameOn();

    Ui_pelmora *ui = g.ui();
    QVERIFY(ui->bg[key]->isHidden());
    QVERIFY(ui->shield[key]->isHidden());
    QVERIFY(ui->r_2[n]->isHidden());
    QVERIFY(ui->r_2[partner]->isHidden());
    QVERIFY(ui->u[key]->isHidden());
    QCOMPARE(ui->underScoreLeft->isHidden(), mark == QLatin1String("underScoreLeft"));
    QCOMPARE(ui->underScoreRight->isHidden(), mark == QLatin1String("underScoreRight"));
    // The character's own movie plays on its key's raised pulse label.
    QLabel *pulse = ui->pulsate[key];
    QVERIFY(!pulse->isHidden());
    QVERIFY(g.onTop(pulse));
    QCOMPARE(pulse->movie(), &g.w.pulseMovies[n - 1]);
    QCOMPARE(g.w.pulseMovies[n - 1].state(), QMovie::Running);
    QCOMPARE(g.sounds, QStringList{QStringLiteral(":/new/prefix1/explosion1.wav")});
    // The picture leaves the window to the left at its own height.
    QCOMPARE(ui->img[key]->pos(), QPoint(-home.x(), home.y()));
    // Moved, not hidden: a picture chosen for the keys stays shown.
    QCOMPARE(ui->img[key]->isHidden(), pictureHidden);
    // No other key is touched.
    QVERIFY(!ui->bg[key == 1 ? 2 : 1]->isHidden());

    QCOMPARE(g.dueOf(QStringLiteral("explosionHidePulse%1").arg(n)), 900);
    g.clock.advance(899);
    QVERIFY(!pulse->isHidden());
    g.clock.advance(1);
    QVERIFY(pulse->isHidden());
    QVERIFY(g.w.explosionDone);
    QCOMPARE(g.w.pulseMovies[n - 1].state(), QMovie::NotRunning);
    // The key stays blown away.
    QVERIFY(ui->bg[key]->isHidden());
    QCOMPARE(ui->img[key]->pos(), QPoint(-home.x(), home.y()));
    QCOMPARE(ui->img[key]->isHidden(), pictureHidden);
}

void TestPulses::explosionWaitsForExplosionDone()
{
    Window g;
    g.chooseLoadedButterfly();
    g.ui()->leMatch->setText(QStringLiteral("q"));
    g.w.explosionDone = true;
    g.w.gameOn();
    g.w.gameOnRandom();
    QVERIFY(!g.ui()->bg[17]->isHidden());
    QVERIFY(g.ui()->pulsate[17]->isHidden());
    QCOMPARE(g.clock.pending(), 0);
    QVERIFY(g.sounds.isEmpty());
    // A target that is no character of the game fires nothing either.
    g.ui()->leMatch->clear();
    g.w.explosionDone = false;
    g.w.gameOn();
    QCOMPARE(g.clock.pending(), 0);
}

void TestPulses::groupEnds_data()
{
    QTest::addColumn<QString>("walk");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("run");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("pictures");

    QTest::newRow("forward various z") << "pbForwardVarious" << 26 << "endGame1_52" << 0 << 0 << false;
    QTest::newRow("reverse various a") << "pbReverseVarious" << 1 << "endGame1_52" << 0 << 0 << false;
    QTest::newRow("forward consonants Z") << "pbForwardConsonants" << 52 << "endGame1_52" << 0 << 0 << false;
    QTest::newRow("reverse consonants A") << "pbReverseConsonants" << 27 << "endGame1_52" << 0 << 0 << false;
    QTest::newRow("forward number line ?") << "pbForwardNumberLine" << 94 << "endGame53_94" << 0 << 0 << false;
    QTest::newRow("reverse number line `") << "pbReverseNumberLine" << 53 << "endGame94_53" << 0 << 0 << false;
    QTest::newRow("forward all z") << "pbForwardAll" << 26 << "" << 1 << 26 << true;
    QTest::newRow("reverse all A") << "pbReverseAll" << 27 << "" << 1 << 26 << false;
    QTest::newRow("forward number line =") << "pbForwardNumberLine" << 65 << "" << 27 << 39 << false;
    QTest::newRow("reverse all ~") << "pbReverseAll" << 66 << "" << 27 << 39 << false;
    QTest::newRow("forward all /") << "pbForwardAll" << 86 << "" << 40 << 47 << false;
    QTest::newRow("reverse number line {") << "pbReverseNumberLine" << 87 << "" << 40 << 47 << false;
}

void TestPulses::groupEnds()
{
    QFETCH(QString, walk);
    QFETCH(int, n);
    QFETCH(QString, run);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, pictures);

    Window g;
    g.walk(walk.toLatin1().constData());
    g.chooseLoadedButterfly();
    Ui_pelmora *ui = g.ui();
    // What a pass leaves behind on the row: every key blown away, pictures
    // hidden and off the window.
    for (int k = qMax(first, 1); k <= last; ++k) {
        ui->bg[k]->hide();
        ui->shield[k]->hide();
        ui->u[k]->hide();
        g.w.keyUpperLabels.at(k - 1)->hide();
        g.w.keyLowerLabels.at(k - 1)->hide();
        ui->img[k]->hide();
        ui->img[k]->move(-300, 10);
    }
    ui->leMatch->setText(g.w.keyChars.at(n - 1));
    g.w.explosionDone = false;
    g.w.gameOn();
    g.clock.advance(900);

    for (const char *slot : {"endGame1_52", "endGame53_94", "endGame94_53"})
        QCOMPARE(g.dueOf(QLatin1String(slot)), run == QLatin1String(slot) ? 2900 : -1);
    if (first == 0)
        return;
    for (int k = first; k <= last; ++k) {
        QVERIFY2(g.keyStands(k), qPrintable(QString::number(k)));
        QCOMPARE(ui->img[k]->isHidden(), !pictures);
    }
    // Only the row: its neighbours are not moved home.
    if (first == 27)
        QVERIFY(g.w.keyImages.at(25)->pos() == ui->bg[26]->pos());
}

void TestPulses::groupEndReadsTheRadiosAtTheEnd()
{
    Window g;
    g.walk("pbReverseVarious");
    g.chooseLoadedButterfly();
    g.ui()->leMatch->setText(QStringLiteral("a"));
    g.w.explosionDone = false;
    g.w.gameOn();
    g.clock.advance(500);
    g.walk("pbForwardVarious");
    g.clock.advance(400);
    QCOMPARE(g.count(QStringLiteral("endGame1_52")), 0);
}

void TestPulses::randomExplosionAndReturn()
{
    Window g;
    g.chooseLoadedButterfly();
    Ui_pelmora *ui = g.ui();
    // 'F': the key's movie 6, only F's flag, the left mark goes with the key.
    ui->leMatch->setText(QStringLiteral("F"));
    g.w.game.keyHidden[5] = false;
    g.w.explosionDone = false;
    g.w.gameOnRandom();
    QVERIFY(g.w.game.keyHidden[31]);
    QVERIFY(!g.w.game.keyHidden[5]);
    for (QLabel *hidden : {ui->img[6], ui->bg[6], ui->shield[6], ui->r_2[6], ui->r_2[32], ui->u[6],
                           ui->underScoreLeft})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QVERIFY(!ui->underScoreRight->isHidden());
    QCOMPARE(ui->pulsate[6]->movie(), &g.w.pulseMovies[5]);
    QVERIFY(g.onTop(ui->pulsate[6]));
    const QPoint home = ui->bg[6]->pos();
    QCOMPARE(ui->img[6]->pos(), home);
    QCOMPARE(g.dueOf(QStringLiteral("hidePulseShowKey_Ran_6")), 900);
    // The explosion end of the Forward game is not part of it.
    QCOMPARE(g.count(QStringLiteral("explosionHidePulse32")), 0);

    g.w.game.keyHidden[5] = true;
    g.clock.advance(900);
    QVERIFY(!g.w.game.keyHidden[5]);
    QVERIFY(!g.w.game.keyHidden[31]);
    for (QLabel *shown : {ui->img[6], ui->bg[6], ui->shield[6], ui->r_2[6], ui->r_2[32], ui->u[6],
                          ui->underScoreLeft})
        QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
    QVERIFY(ui->pulsate[6]->isHidden());
    QCOMPARE(g.w.pulseMovies[5].state(), QMovie::NotRunning);
    QVERIFY(!g.w.explosionDone);
}

// With the Pelmora row hidden by the player, a key that a Random entry blew
// away comes back whole but without its Pelmora label, like its neighbours;
// Stop and the next Start keep it hidden too.
void TestPulses::randomReturnKeepsAHiddenPelmoraRowHidden()
{
    Window g;
    g.walk("pbRandomVarious");
    g.chooseLoadedButterfly();
    g.w.pelmHide_function();
    g.w.pelmoraRowHidden = true;
    g.ui()->start->click();
    QCOMPARE(g.ui()->leMatch->text(), QStringLiteral("a"));
    g.enter(QLatin1Char('a'));
    QVERIFY(g.ui()->bg[1]->isHidden());
    g.clock.advance(900);
    QVERIFY(!g.ui()->bg[1]->isHidden());
    QVERIFY(!g.ui()->r_2[1]->isHidden());
    for (int k = 1; k <= 47; ++k)
        QVERIFY2(g.ui()->u[k]->isHidden(), qPrintable(QString::number(k)));

    g.ui()->stop->click();
    g.ui()->start->click();
    for (int k = 1; k <= 47; ++k)
        QVERIFY2(g.ui()->u[k]->isHidden(), qPrintable(QString::number(k)));
}

void TestPulses::randomExplosionOfEveryCharacter_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("partner");
    QTest::addColumn<QString>("mark");

    // Key K carries L and U: K 1-26 L = K, U = K + 26; K 27-39 L = K + 26,
    // U = K + 39; K 40-47 L = K + 39, U = K + 47. The marks go with F and J.
    for (int key = 1; key <= 47; ++key) {
        const int lower = key <= 26 ? key : key <= 39 ? key + 26 : key + 39;
        const int upper = key <= 26 ? key + 26 : key <= 39 ? key + 39 : key + 47;
        const QString mark = key == 6    ? QStringLiteral("underScoreLeft")
                             : key == 10 ? QStringLiteral("underScoreRight")
                                         : QString();
        QTest::newRow(qPrintable(QStringLiteral("%1 on key %2").arg(lower).arg(key)))
            << lower << key << upper << mark;
        QTest::newRow(qPrintable(QStringLiteral("%1 on key %2").arg(upper).arg(key)))
            << upper << key << lower << mark;
    }
}

// A correct entry in a Random pass, through the key handler and the random
// evaluator: the matched key goes for 900 ms, with the home-row mark of F or
// J, and its return brings back everything the explosion took.
void TestPulses::randomExplosionOfEveryCharacter()
{
    QFETCH(int, n);
    QFETCH(int, key);
    QFETCH(int, partner);
    QFETCH(QString, mark);

    // Every draw gives character n.
    Window g({n - 1});
    g.walk("pbRandomAll");
    g.chooseLoadedButterfly();
    g.ui()->start->click();
    QCOMPARE(g.ui()->leMatch->text(), g.w.keyChars.at(n - 1));
    // The key shows a picture, which goes with it and comes back.
    g.ui()->img[key]->show();
    const QMap<QString, bool> before = hiddenSnapshot(g.w);

    g.enterCharacter(n);
    QCOMPARE(g.w.game.correctCount, 1);
    QStringList gone = {QStringLiteral("img%1").arg(key), QStringLiteral("bg%1").arg(key),
                        QStringLiteral("shield%1").arg(key), QStringLiteral("r%1_2").arg(n),
                        QStringLiteral("r%1_2").arg(partner), QStringLiteral("u%1").arg(key),
                        QStringLiteral("pulsate%1").arg(key)};
    if (!mark.isEmpty())
        gone << mark;
    QCOMPARE(visibilityChanges(before, hiddenSnapshot(g.w)), sorted(gone));
    QCOMPARE(g.ui()->pulsate[key]->movie(), &g.w.pulseMovies[key - 1]);
    for (int c = 1; c <= 94; ++c)
        QCOMPARE(g.w.game.keyHidden[c - 1], c == n);
    QCOMPARE(g.dueOf(QStringLiteral("hidePulseShowKey_Ran_%1").arg(key)), 900);

    g.clock.advance(900);
    QCOMPARE(visibilityChanges(before, hiddenSnapshot(g.w)), QStringList());
    for (int c = 1; c <= 94; ++c)
        QVERIFY(!g.w.game.keyHidden[c - 1]);
    QCOMPARE(g.w.pulseMovies[key - 1].state(), QMovie::NotRunning);
}

void TestPulses::builtInChoices_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<bool>("applyAudio");
    QTest::addColumn<QString>("gif");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("afterUpload"); // a GIF of the player's was uploaded before

    const QString own = QStringLiteral("/tmp/own.wav");
    QTest::newRow("fire ball") << "explosion" << false << ":/new/prefix1/explodeAll2.gif"
                               << QSize(96, 90) << ":/new/prefix1/explosion1.wav" << 300 << false;
    QTest::newRow("butterfly") << "butterfly" << false << ":/new/prefix1/butterfly1.gif"
                               << QSize(96, 76) << ":/new/prefix1/silence.wav" << 100 << false;
    QTest::newRow("angry emoticon") << "angryE" << false << ":/new/prefix1/angryEmotion2.gif"
                                    << QSize(96, 60) << ":/new/prefix1/machineGun2.wav" << 100
                                    << false;
    QTest::newRow("birds dancing") << "birdsdancing" << false << ":/new/prefix1/birdsdance2.gif"
                                   << QSize(96, 60) << ":/new/prefix1/silence.wav" << 100 << false;
    QTest::newRow("fire ball, own sound") << "explosion" << true << ":/new/prefix1/explodeAll2.gif"
                                          << QSize(96, 90) << own << 300 << false;
    QTest::newRow("angry emoticon, own sound") << "angryE" << true << ":/new/prefix1/angryEmotion2.gif"
                                               << QSize(96, 60) << own << 100 << false;
    // The uploaded GIF's bytes play only while it is the GIF chosen.
    QTest::newRow("fire ball after an upload")
        << "explosion" << false << ":/new/prefix1/explodeAll2.gif" << QSize(96, 90)
        << ":/new/prefix1/explosion1.wav" << 300 << true;
    QTest::newRow("birds dancing after an upload")
        << "birdsdancing" << false << ":/new/prefix1/birdsdance2.gif" << QSize(96, 60)
        << ":/new/prefix1/silence.wav" << 100 << true;
}

void TestPulses::builtInChoices()
{
    QFETCH(QString, radio);
    QFETCH(bool, applyAudio);
    QFETCH(QString, gif);
    QFETCH(QSize, size);
    QFETCH(QString, sound);
    QFETCH(int, speed);
    QFETCH(bool, afterUpload);

    Window g;
    QTemporaryDir dir;
    if (afterUpload) {
        g.answers << copyOf(butterflyGif, dir.path(), QStringLiteral("own.gif"));
        g.ui()->openImageFinished->click();
        QVERIFY(readsTheCheckedBytes(g.w, g.w.pulseMovies[1]));
    }
    if (applyAudio) {
        g.w.pulseSoundFiles = QStringList{QStringLiteral("/tmp/own.wav")};
        g.ui()->applyAudioToPulse->setEnabled(true);
        g.ui()->applyAudioToPulse->setChecked(true);
    }
    g.ui()->fadeOut->setChecked(true);
    g.w.findChild<QRadioButton *>(radio)->click();

    QCOMPARE(g.w.pictures().pulseGif().path(), gif);
    QCOMPARE(g.w.pulseSound, sound);
    QCOMPARE(g.w.pulseEffectSpeed, speed);
    QVERIFY(g.w.pulseEffectOn);
    QVERIFY(g.ui()->effectNone->isChecked());
    QVERIFY(!g.ui()->fadeOut->isChecked());
    for (QMovie &movie : g.w.pulseMovies)
        QCOMPARE(movie.scaledSize(), size);
    // Only Fire Ball loads a player at once: character 1's, playing unseen.
    const bool fireBall = radio == QLatin1String("explosion");
    QCOMPARE(g.w.pulseMovies[0].fileName(), fireBall ? gif : QString());
    QCOMPARE(g.w.pulseMovies[0].state(), fireBall ? QMovie::Running : QMovie::NotRunning);
    QCOMPARE(g.w.pulseMovies[1].fileName(), QString());
    // Once the players reload, every one plays the chosen GIF.
    g.w.loadVandraxKeyboardGame();
    for (QMovie &movie : g.w.pulseMovies) {
        QCOMPARE(movie.fileName(), gif);
        QVERIFY(!readsTheCheckedBytes(g.w, movie));
    }
}

void TestPulses::fileAndSpeedReachThePlayersAfterTheFrameCloses()
{
    Window g;
    // Without a pulse effect, closing the frame reloads nothing.
    g.w.hideFrame();
    QCOMPARE(g.count(QStringLiteral("loadVandraxKeyboardGame")), 0);

    g.ui()->explosion->click();
    g.ui()->speed[2]->click();
    QCOMPARE(g.w.movieSpeed, 200);
    for (QMovie &movie : g.w.pulseMovies)
        QCOMPARE(movie.speed(), 200);
    const qint64 closed = g.clock.now;
    g.w.hideFrame();
    QCOMPARE(g.dueOf(QStringLiteral("loadVandraxKeyboardGame")), closed + 1400);
    g.clock.advance(1399);
    QCOMPARE(g.w.pulseMovies[93].fileName(), QString());
    g.clock.advance(1);
    for (QMovie &movie : g.w.pulseMovies) {
        QCOMPARE(movie.fileName(), QStringLiteral(":/new/prefix1/explodeAll2.gif"));
        QCOMPARE(movie.speed(), 300);
        QCOMPARE(movie.state(), QMovie::NotRunning);
    }
}

void TestPulses::noneHidesThePulses()
{
    Window g;
    g.chooseLoadedButterfly();
    g.ui()->leMatch->setText(QStringLiteral("k"));
    g.w.explosionDone = false;
    g.w.gameOn();
    g.ui()->finishedNone->click();
    QVERIFY(!g.w.pulseEffectOn);
    QVERIFY(g.ui()->finishedNone->isChecked());
    QVERIFY(g.ui()->pulsate[11]->isHidden());
    QCOMPARE(g.w.pulseMovies[10].state(), QMovie::NotRunning);
    QVERIFY(!g.ui()->shield[11]->isHidden());
    QVERIFY(!g.ui()->r_2[11]->isHidden());
    // The background and the Pelmora label stay away, the picture off the window.
    QVERIFY(g.ui()->bg[11]->isHidden());
    QVERIFY(g.ui()->u[11]->isHidden());
    QVERIFY(g.ui()->img[11]->x() < 0);
}

void TestPulses::upload_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why"); // empty: taken (or cancelled)
    QTest::addColumn<bool>("afterAnother"); // another GIF of the player's was taken before

    QTest::newRow("a GIF of 96 x 76") << "good.gif" << QString() << false;
    QTest::newRow("a GIF of 96 x 76 after another GIF") << "good.gif" << QString() << true;
    QTest::newRow("cancelled") << "" << QString() << false;
    QTest::newRow("cancelled after a GIF") << "" << QString() << true;
    QTest::newRow("missing") << "missing.gif" << "the file does not exist." << true;
    QTest::newRow("a directory") << "folder.gif" << "it is a folder." << true;
    QTest::newRow("not a GIF") << "text.gif" << "it is not a GIF picture." << true;
    QTest::newRow("declares 2048 x 2048") << "huge.gif" << "it is not 1 to 256 pixels a side."
                                          << true;
    QTest::newRow("over 8 MiB") << "big.gif" << "the file is larger than 8 MB." << true;
}

// A GIF is taken, or the dialog cancelled (the blank GIF), in place of any
// GIF taken before: the pulses play it and name it alone. A refused file
// comes after a good one and changes nothing: the note says why, and the
// next GIF taken takes the note away.
void TestPulses::upload()
{
    QFETCH(QString, file);
    QFETCH(QString, why);
    QFETCH(bool, afterAnother);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray huge("GIF89a\x00\x08\x00\x08\x00\x00\x00,\x00\x00\x00\x00\x00\x08\x00\x08\x00\x02\x02\x44\x01\x00;", 30);
    const QString good = copyOf(butterflyGif, dir.path(), QStringLiteral("good.gif"));
    QVERIFY(!good.isEmpty());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.gif")));
    write(dir.path(), QStringLiteral("text.gif"), "not a picture");
    write(dir.path(), QStringLiteral("huge.gif"), huge);
    QFile big(copyOf(butterflyGif, dir.path(), QStringLiteral("big.gif")));
    QVERIFY(big.resize(9 * 1024 * 1024));

    // Another shape than good.gif's: its sizes tell which GIF is measured.
    const QString first = copyOf(QStringLiteral(":/new/prefix1/birdsdance2.gif"), dir.path(),
                                 QStringLiteral("first.gif"));
    QVERIFY(!first.isEmpty());

    Window g;
    QLabel *note = g.ui()->vandrixNote;
    const bool refused = !why.isEmpty();
    if (refused) {
        g.answers << good;
        g.ui()->openImageFinished->click();
        // Chosen since: a refused file leaves the choice alone too.
        g.ui()->butterfly->click();
    } else if (afterAnother) {
        g.answers << first;
        g.ui()->openImageFinished->click();
        QCOMPARE(g.w.pictures().pulseGif().path(), first);
        g.w.loadVandraxKeyboardGame();
    }
    QIODevice *const previewSource = g.w.pictures().pulseGif().previewMovie().device();
    g.answers << (file.isEmpty() ? QString() : dir.filePath(file));
    g.ui()->openImageFinished->click();

    if (refused) {
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QStringLiteral("Not a picture this program can show: ") + why);
        QCOMPARE(g.w.pictures().pulseGif().files(), QStringList{good});
        QCOMPARE(g.w.pictures().pulseGif().path(), butterflyGif);
        QVERIFY(g.ui()->butterfly->isChecked());
        QCOMPARE(g.w.pictures().pulseGif().previewMovie().device(), previewSource);
        QCOMPARE(g.ui()->tnCurrentImage->movie(), &g.w.pictures().pulseGif().previewMovie());
        QVERIFY(readsTheCheckedBytes(g.w, g.w.pictures().pulseGif().previewMovie()));
        // The next GIF taken clears the note.
        g.answers << good;
        g.ui()->openImageFinished->click();
        QVERIFY(note->isHidden());
        QVERIFY(note->text().isEmpty());
        return;
    }
    QVERIFY(note->isHidden());
    const bool usable = !file.isEmpty();
    const QString expected = usable ? dir.filePath(file) : blankGif;
    QCOMPARE(g.w.pictures().pulseGif().files(), QStringList{expected});
    QCOMPARE(g.w.pictures().pulseGif().path(), expected);
    QVERIFY(g.ui()->useUploaded->isEnabled());
    QVERIFY(g.ui()->useUploaded->isChecked());
    QVERIFY(g.w.pulseEffectOn);
    QCOMPARE(g.w.pulseSound, QStringLiteral(":/new/prefix1/silence.wav"));
    PulseGifState &gif = g.w.pictures().pulseGif();
    QCOMPARE(g.ui()->tnCurrentImage->movie(), &gif.previewMovie());
    // The measuring player rests once it has measured.
    QCOMPARE(gif.measureMovie().state(), QMovie::NotRunning);
    const QSize natural = usable ? QSize(96, 76) : QSize(1, 1);
    const QSize preview = QImage(natural, QImage::Format_ARGB32).scaledToWidth(54).size();
    QCOMPARE(gif.previewSize(), preview);
    QCOMPARE(gif.uploadedSize().width(), 96);
    // An upload's first frame came decoded with its check, off the GUI
    // thread: the measuring player has not decoded it again.
    QCOMPARE(gif.measureMovie().currentImage().size(), usable ? QSize(0, 0) : natural);
    QCOMPARE(gif.previewMovie().currentImage().size(), preview);
    for (QMovie *movie : {&gif.measureMovie(), &gif.previewMovie()})
        QCOMPARE(readsTheCheckedBytes(g.w, *movie), usable);
    for (QMovie &movie : g.w.pulseMovies) {
        if (usable)
            QVERIFY(readsTheCheckedBytes(g.w, movie));
        else
            QCOMPARE(movie.fileName(), expected);
        QCOMPARE(movie.scaledSize(), gif.uploadedSize());
        QCOMPARE(movie.state(), QMovie::NotRunning);
    }

    // The file changes, or goes: the players, loaded again when the options
    // frame closes, in both sizes, play what was checked.
    if (usable) {
        QVERIFY(QFile::remove(expected));
        g.w.loadVandraxKeyboardGame();
        g.ui()->normalSizeVK->click();
        g.ui()->setToFitVK->click();
        for (QMovie *movie : g.w.characterMovies) {
            QVERIFY(readsTheCheckedBytes(g.w, *movie));
            movie->start();
            QCOMPARE(movie->currentImage().size(), QSize(96, 76));
            movie->stop();
        }
    }
}

// "Clear" forgets the uploaded GIF, its bytes too: "Use Uploaded" then
// plays the blank GIF. An upload still being checked when "Clear" comes is
// dropped; one being checked keeps the GIF uploaded before until it is ready.
void TestPulses::clearForgetsTheUploadedGif()
{
    QTemporaryDir dir;
    const QString own = copyOf(butterflyGif, dir.path(), QStringLiteral("own.gif"));
    const QString other = copyOf(QStringLiteral(":/new/prefix1/birdsdance2.gif"), dir.path(),
                                 QStringLiteral("other.gif"));
    Window g;
    g.answers << own;
    g.ui()->openImageFinished->click();
    QCOMPARE(g.w.pictures().pulseGif().files(), QStringList{own});

    g.decoder.held = true;
    g.answers << other;
    g.ui()->openImageFinished->click();
    QCOMPARE(g.decoder.pending.size(), 1);
    QCOMPARE(g.w.pictures().pulseGif().files(), QStringList{own});
    QVERIFY(readsTheCheckedBytes(g.w, g.w.pictures().pulseGif().previewMovie()));
    g.ui()->clearVanprixKeyboardImage->click();
    g.decoder.runHeld();
    QVERIFY(g.w.pictures().pulseGif().files().isEmpty());
    QVERIFY(g.w.pictures().pulseGif().bytes().isEmpty());
    QCOMPARE(g.ui()->tnCurrentImage->movie(), nullptr);

    g.ui()->useUploaded->click();
    QCOMPARE(g.w.pictures().pulseGif().path(), blankGif);
    for (QMovie &movie : g.w.pulseMovies) {
        QCOMPARE(movie.fileName(), blankGif);
        QVERIFY(!readsTheCheckedBytes(g.w, movie));
    }
}

void TestPulses::reverseVariousThroughTheKeyHandler()
{
    Window g;
    g.walk("pbReverseVarious");
    g.chooseLoadedButterfly();
    g.ui()->start->click();
    for (char c = 'z'; c >= 'a'; --c) {
        g.enter(QLatin1Char(c));
        g.clock.advance(100);
    }
    QVERIFY(g.w.game.passFinished);
    // 'a' ends the pass and explodes once, after the stop of the pass.
    QCOMPARE(g.count(QStringLiteral("explosionHidePulse1")), 1);
    QCOMPARE(g.count(QStringLiteral("explosionHidePulse2")), 1);
    QCOMPARE(g.w.pulseMovies[0].state(), QMovie::Running);
    QVERIFY(g.ui()->bg[1]->isHidden());
    const qint64 end = g.clock.now - 100;
    g.clock.advance(900);
    QCOMPARE(g.count(QStringLiteral("endGame1_52")), 1);
    QCOMPARE(g.dueOf(QStringLiteral("endGame1_52")), end + 2900);
    // The letter run: a..z, 100 ms apart, each key back 900 ms after its pulse.
    QCOMPARE(g.dueOf(QStringLiteral("playPulse1")), -1);
    g.clock.advance(2000);
    QCOMPARE(g.dueOf(QStringLiteral("playPulse1")), end + 3000);
    QCOMPARE(g.dueOf(QStringLiteral("playPulse26")), end + 5500);
    g.clock.advance(end + 5600 - g.clock.now);
    QVERIFY(!g.ui()->pulsate[26]->isHidden());
    QVERIFY(g.ui()->bg[26]->isHidden());
    g.clock.advance(end + 6400 - g.clock.now);
    for (int k = 1; k <= 26; ++k)
        QVERIFY2(g.keyStands(k), qPrintable(QString::number(k)));
    QCOMPARE(g.count(QStringLiteral("playPulse27")), 0);
    // The letter run is silent: only the 26 explosions played the pulse sound
    // (silent for Butterfly).
    QCOMPARE(g.sounds.count(QStringLiteral(":/new/prefix1/silence.wav")) >= 26, true);
}

void TestPulses::stopAfterThreeEntriesBringsTheKeysBack()
{
    Window g;
    g.ui()->explosion->click();
    g.w.loadVandraxKeyboardGame();
    g.ui()->start->click();
    for (QChar c : {QLatin1Char('a'), QLatin1Char('b'), QLatin1Char('c')}) {
        g.enter(c);
        g.clock.advance(100);
    }
    QCOMPARE(g.w.game.correctCount, 3);
    QCOMPARE(g.sounds.count(QStringLiteral(":/new/prefix1/explosion1.wav")), 3);
    QVERIFY(g.ui()->bg[3]->isHidden());
    QVERIFY(g.ui()->u[2]->isHidden());
    // An F and a [ blown away as well (Reverse or a walk could have done so).
    for (const char *target : {"f", "["}) {
        g.ui()->leMatch->setText(QLatin1String(target));
        g.w.explosionDone = false;
        g.w.gameOn();
    }
    QVERIFY(g.ui()->underScoreLeft->isHidden());
    QVERIFY(g.ui()->img[40]->x() < 0);

    g.ui()->stop->click();
    for (int k : {1, 2, 3, 6, 40})
        QVERIFY2(g.keyStands(k), qPrintable(QString::number(k)));
    QVERIFY(!g.ui()->underScoreLeft->isHidden());
    for (int n = 0; n < 94; ++n)
        QCOMPARE(g.w.pulseMovies[n].state(), QMovie::NotRunning);
}

void TestPulses::startBringsKeysLeftAwayBack()
{
    Window g;
    g.walk("pbForwardVarious");
    g.chooseLoadedButterfly();
    g.ui()->start->click();
    g.finishPass();
    // A change of direction and set before the last key's end: no run
    // brings the letters back.
    g.walk("pbReverseConsonants");
    g.clock.advance(1000);
    QCOMPARE(g.count(QStringLiteral("endGame1_52")), 0);
    QVERIFY(g.ui()->bg[1]->isHidden());
    QVERIFY(g.ui()->img[26]->x() < 0);

    g.ui()->start->click();
    for (int k = 1; k <= 26; ++k)
        QVERIFY2(g.keyStands(k), qPrintable(QString::number(k)));
}

void TestPulses::reverseAllFinale()
{
    Window g;
    g.walk("pbReverseAll");
    g.ui()->explosion->click();
    g.w.loadVandraxKeyboardGame();
    g.ui()->start->click();
    g.sounds.clear();
    g.finishPass();
    QVERIFY(g.w.game.passFinished);
    // Every correct entry explodes once, the last ('a') at the end of the pass.
    QCOMPARE(g.sounds.count(QStringLiteral(":/new/prefix1/explosion1.wav")), 94);
    QCOMPARE(g.count(QStringLiteral("explosionHidePulse1")), 1);

    const QList<QPair<int, QString>> finale = {
        {3000, "explosionOther49"}, {3200, "explosionOther50"}, {3400, "explosionOther52"},
        {3600, "explosionOther54"}, {3800, "explosionOther53"}, {4000, "explosionOther51"},
        {4200, "explosionOther48"}, {7000, "whatAMess"},        {8000, "gameAllIn"}};
    for (const auto &shot : finale)
        QCOMPARE(g.dueOf(shot.second), qint64(shot.first));

    g.sounds.clear();
    g.clock.advance(3000);
    QVERIFY(g.ui()->bgTab->isHidden());
    QVERIFY(g.ui()->labelTab->isHidden());
    QVERIFY(g.ui()->imgTab->isHidden());
    QVERIFY(g.ui()->u[49]->isHidden());
    QVERIFY(!g.ui()->pulsate[49]->isHidden());
    g.clock.advance(1200);
    // Seven special-key explosions with the pulse sound; the sweep is silent.
    QCOMPARE(g.sounds.count(QStringLiteral(":/new/prefix1/explosion1.wav")), 7);
    g.clock.advance(900);
    QVERIFY(g.ui()->pulsate[48]->isHidden());
    QVERIFY(g.ui()->bgBackSpace->isHidden());
    g.clock.advance(7000 - g.clock.now);
    QCOMPARE(g.ui()->display[2]->text(), QStringLiteral("\n\"What a Mess.\n\nWait for it.\""));
    g.clock.advance(10900 - g.clock.now);
    QVERIFY(!g.ui()->bgTab->isHidden());
    QVERIFY(g.ui()->bgBackSpace->isHidden());
    g.clock.advance(12200 - g.clock.now);
    for (int k = 1; k <= 47; ++k)
        QVERIFY2(g.keyStands(k), qPrintable(QString::number(k)));
    for (QLabel *special : {g.ui()->bgBackSpace, g.ui()->labelBackSpace, g.ui()->imgBackSpace,
                            g.ui()->bgSpacebar, g.ui()->labelEnter, g.ui()->u[54]})
        QVERIFY2(!special->isHidden(), qPrintable(special->objectName()));
    for (int k = 1; k <= 54; ++k)
        QVERIFY(g.ui()->pulsate[k]->isHidden());
    QCOMPARE(g.sounds.count(QStringLiteral(":/new/prefix1/explosion1.wav")), 7);
}

void TestPulses::keyGifIntoEachSlot_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("slotRadio");
    QTest::addColumn<QString>("gif");
    QTest::addColumn<QString>("gifRadio");

    QTest::newRow("swirl, keys") << 1 << "radioKeys" << ":/new/prefix1/swirl1.gif" << "radioSwirl";
    QTest::newRow("cat walk, keypress") << 2 << "radioKeypress" << ":/new/prefix1/kittyWalk.gif" << "radioKittyWalk";
    QTest::newRow("pulsing, highlight") << 3 << "radioHighlight" << ":/new/prefix1/pulsingLightSmall.gif" << "radioPulsingLight";
    QTest::newRow("snow, mouse-over") << 4 << "radioMouseover" << ":/new/prefix1/snowSmall.gif" << "radioSnow";
    QTest::newRow("rain, keys") << 5 << "radioKeys" << ":/new/prefix1/rain.gif" << "radioRain";
    QTest::newRow("sheep, keypress") << 6 << "radioKeypress" << ":/new/prefix1/bouncingSheepSmall.gif" << "radioSheep";
    QTest::newRow("marble, highlight") << 7 << "radioHighlight" << ":/new/prefix1/marbleTransparentSmall.gif" << "radioMarbleTransparent";
    QTest::newRow("snowfall, mouse-over") << 8 << "radioMouseover" << ":/new/prefix1/snowfall.gif" << "radioSnowFall";
}

void TestPulses::keyGifIntoEachSlot()
{
    QFETCH(int, n);
    QFETCH(QString, slotRadio);
    QFETCH(QString, gif);
    QFETCH(QString, gifRadio);

    Window g;
    Ui_pelmora *ui = g.ui();
    QList<bool> picturesHidden;
    for (QLabel *picture : qAsConst(g.w.keyImages))
        picturesHidden << picture->isHidden();
    g.w.findChild<QRadioButton *>(slotRadio)->setChecked(true);
    // Twice: a slot that already holds a GIF takes the new one and plays it.
    g.w.movie(n == 1 ? 8 : 1);
    g.w.movie(n);

    const char *slotRadios[] = {"radioKeys", "radioKeypress", "radioHighlight", "radioMouseover"};
    QLabel *const previews[] = {ui->displayKeys, ui->displayKeypress, ui->displayHighlight,
                                ui->displayMouseover};
    QLabel *const lines[] = {ui->radioLineKeys, ui->radioLineKeypress, ui->radioLineHighlight,
                             ui->radioLineMouseover};
    for (int s = PictureFace::Keys; s <= PictureFace::Mouseover; ++s) {
        const bool chosen = QLatin1String(slotRadios[s]) == slotRadio;
        QMovie &movie = g.w.pictures().movie(s);
        QCOMPARE(g.w.pictures().path(s), chosen ? gif : QString());
        QCOMPARE(g.w.pictures().holds(s), chosen);
        QCOMPARE(lines[s]->isHidden(), !chosen);
        if (chosen) {
            QCOMPARE(previews[s]->movie(), &movie);
            QCOMPARE(movie.fileName(), gif);
            QCOMPARE(movie.scaledSize(), QSize(54, 54));
            QCOMPARE(movie.state(), QMovie::Running);
        }
    }
    // The keys picture goes on all 54 key pictures at once; the other slots
    // leave them alone.
    const bool keys = slotRadio == QLatin1String("radioKeys");
    for (int k = 0; k < g.w.keyImages.size(); ++k) {
        QLabel *picture = g.w.keyImages.at(k);
        QCOMPARE(picture->isHidden(), keys ? false : picturesHidden.at(k));
        QCOMPARE(picture->movie(), keys ? &g.w.pictures().movie(PictureFace::Keys) : nullptr);
    }
    QVERIFY(g.w.findChild<QRadioButton *>(gifRadio)->isChecked());
}

void TestPulses::noneEmptiesOnlyTheChosenSlot()
{
    Window g;
    Ui_pelmora *ui = g.ui();
    ui->radioMouseover->setChecked(true);
    ui->radioRain->click();
    ui->radioKeypress->setChecked(true);
    ui->radioSheep->click();
    QVERIFY(g.w.pictures().holds(PictureFace::Keypress));

    ui->radioNone->click();
    QVERIFY(!g.w.pictures().holds(PictureFace::Keypress));
    QVERIFY(g.w.pictures().path(PictureFace::Keypress).isEmpty());
    QCOMPARE(ui->displayKeypress->movie(), nullptr);
    QCOMPARE(g.w.pictures().movie(PictureFace::Keypress).state(), QMovie::NotRunning);
    QVERIFY(g.w.pictures().holds(PictureFace::Mouseover));
    QCOMPARE(g.w.pictures().movie(PictureFace::Mouseover).state(), QMovie::Running);
    QVERIFY(ui->radioNone->isChecked());
    QVERIFY(!ui->radioSheep->isChecked());

    // The clear buttons empty their slot.
    ui->clearMouseoverImage->click();
    QVERIFY(!g.w.pictures().holds(PictureFace::Mouseover));
    QCOMPARE(ui->displayMouseover->movie(), nullptr);
}

void TestPulses::clearHighlightRestoresThePassEnd()
{
    Window g;
    Ui_pelmora *ui = g.ui();
    g.walk("pbReverseConsonants");
    // Marks on the cells of 'A' (where this pass ends) and 'Z': only 'A' is restored.
    ui->r[27]->setStyleSheet(QStringLiteral("color: red;"));
    ui->r[52]->setStyleSheet(QStringLiteral("color: red;"));
    ui->radioHighlight->setChecked(true);
    ui->radioSwirl->click();
    ui->r[27]->setStyleSheet(QStringLiteral("color: red;"));
    ui->clearHighlightImage->click();
    QVERIFY(!g.w.pictures().holds(PictureFace::Highlight));
    QVERIFY(ui->r[27]->styleSheet() != QStringLiteral("color: red;"));
    QCOMPARE(ui->r[52]->styleSheet(), QStringLiteral("color: red;"));

    // During a pass, nothing is restored.
    ui->start->click();
    ui->r[27]->setStyleSheet(QStringLiteral("color: red;"));
    ui->clearHighlightImage->click();
    QCOMPARE(ui->r[27]->styleSheet(), QStringLiteral("color: red;"));
}

void TestPulses::wideKeysFill()
{
    Window g;
    Ui_pelmora *ui = g.ui();
    const QList<QLabel *> wide = {ui->imgCapsLock, ui->imgSpacebar, ui->imgEnter, ui->imgShiftRight,
                                  ui->imgShiftLeft, ui->imgBackSpace, ui->imgTab, ui->img[42]};
    ui->expandGif->click();
    for (QLabel *picture : wide)
        QVERIFY(picture->hasScaledContents());
    QVERIFY(!ui->img[41]->hasScaledContents());
    ui->normalGif->click();
    for (QLabel *picture : wide)
        QVERIFY(!picture->hasScaledContents());
}

void TestPulses::thumbnailsPlayOnlyWithTheirPanel()
{
    Window g;
    Ui_pelmora *ui = g.ui();
    const QList<QLabel *> pulsePanel = {ui->tnAngryE, ui->tnBirdsDancing, ui->tnButterfly, ui->tnExplode};
    const QList<QLabel *> picturesPanel = {ui->tnSwirl1, ui->tnKittyWalk, ui->tnPulsingLight, ui->tnSnow,
                                           ui->tnRain, ui->tnSheep, ui->tnSnowFall};
    const auto states = [](const QList<QLabel *> &labels) {
        QList<QMovie::MovieState> list;
        for (QLabel *label : labels)
            list << (label->movie() ? label->movie()->state() : QMovie::MovieState(-1));
        return list;
    };
    const auto all = [](QMovie::MovieState state, int count) {
        QList<QMovie::MovieState> list;
        for (int i = 0; i < count; ++i)
            list << state;
        return list;
    };

    QCOMPARE(states(pulsePanel), all(QMovie::NotRunning, 4));
    QCOMPARE(states(picturesPanel), all(QMovie::NotRunning, 7));
    QCOMPARE(ui->tnButterfly->movie()->speed(), 200);
    QCOMPARE(ui->tnExplode->movie()->speed(), 300);
    QCOMPARE(ui->tnMarbleTransparent->movie(), nullptr);

    ui->menuVandrixKeyboard->click();
    QCOMPARE(states(pulsePanel), all(QMovie::Running, 4));
    QCOMPARE(states(picturesPanel), all(QMovie::NotRunning, 7));
    ui->menuPhotos->click();
    QCOMPARE(states(pulsePanel), all(QMovie::Paused, 4));
    QCOMPARE(states(picturesPanel), all(QMovie::Running, 7));
    g.w.hideFrame();
    QCOMPARE(states(picturesPanel), all(QMovie::Paused, 7));
}

void TestPulses::fiveTurnsOfTheMascot()
{
    Window g;
    QLabel *mascot = g.ui()->piclabel1;
    const QSize frame = mascot->pixmap(Qt::ReturnByValue).size();
    const auto tick = [&g] {
        QTimerEvent event(g.w.rotateTimerId);
        QCoreApplication::sendEvent(&g.w, &event);
    };

    g.ui()->pushButton_3->click();
    QVERIFY(g.w.rotateTimerId != 0);
    tick();
    const QSize afterOne = mascot->pixmap(Qt::ReturnByValue).size();
    QVERIFY(afterOne.width() > frame.width());
    tick();
    // "Rotate" again during a spin restarts the one timer; the spin still
    // ends five turns after it began.
    const int firstId = g.w.rotateTimerId;
    g.ui()->pushButton_3->click();
    QVERIFY(g.w.rotateTimerId != 0);
    Q_UNUSED(firstId)
    tick();
    tick();
    QVERIFY(g.w.rotateTimerId != 0);
    tick();
    QCOMPARE(g.w.rotateTimerId, 0);
    QCOMPARE(g.w.rotateSteps, 0);
    const QSize afterFive = mascot->pixmap(Qt::ReturnByValue).size();
    QVERIFY(afterFive.width() <= afterOne.width());
    QVERIFY(afterFive.height() <= afterOne.height());
    // A tick of a stopped spin (id 0) turns nothing.
    const qint64 key = mascot->pixmap(Qt::ReturnByValue).cacheKey();
    QTimerEvent stale(0);
    QCoreApplication::sendEvent(&g.w, &stale);
    QCOMPARE(mascot->pixmap(Qt::ReturnByValue).cacheKey(), key);
}

// Press after press turns the picture shown on by 225 degrees, and the picture
// stays the size of the mascot turned once: turning each result again would
// double its pixels with every press, until one tick froze the window. A frame
// put in between is what the next press turns.
void TestPulses::spinsAfterSpinsKeepTheMascotsSize()
{
    Window g;
    QLabel *mascot = g.ui()->piclabel1;
    const QImage frame = mascot->pixmap(Qt::ReturnByValue).toImage();
    const auto spin = [&g] {
        g.ui()->pushButton_3->click();
        for (int i = 0; i < 5; ++i) {
            QTimerEvent event(g.w.rotateTimerId);
            QCoreApplication::sendEvent(&g.w, &event);
        }
        QCOMPARE(g.w.rotateTimerId, 0);
    };
    const auto turned = [&frame](int eighths) {
        QTransform turn;
        turn.rotate(45.0 * (eighths % 8));
        return frame.transformed(turn, Qt::FastTransformation);
    };
    const QSize largest = turned(1).size();
    for (int press = 1; press <= 40; ++press) {
        spin();
        const QImage shown = mascot->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY2(shown.width() <= largest.width() && shown.height() <= largest.height(),
                 qPrintable(QStringLiteral("press %1").arg(press)));
        if (press <= 8)
            QCOMPARE(shown, turned(5 * press).convertToFormat(shown.format()));
    }
    // A frame slot puts the upright mascot back: the next press turns it.
    g.w.cheb0();
    spin();
    QCOMPARE(mascot->pixmap(Qt::ReturnByValue).toImage(),
             turned(5).convertToFormat(mascot->pixmap(Qt::ReturnByValue).toImage().format()));
}

QTEST_MAIN(TestPulses)
#include "tst_pulses.moc"
