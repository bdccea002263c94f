#include "seams.h"

#include <QFileDialog>
#include <QSound>
#include <QTimer>

void QtScheduler::schedule(int ms, const QString &, QObject *context, std::function<void()> fn)
{
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(fn));
}

void QtSoundPlayer::play(const QString &file)
{
    if (file.isEmpty())
        return;
    QSound::play(file);
}

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList QtFileDialogs::openFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString QtFileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}
