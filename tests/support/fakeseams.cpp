/*
 * Runs one of FakeDecoder's reads or decode jobs at once on the calling thread, counting each as
 * it goes.
 */
#include "fakeseams.h"

#include "pictureroad/picturesource.h"

void FakeDecoder::finish(const Job &job)
{
    if (job.read) {
        ++reads;
        const Checked<PictureSource> bytes = job.read();
        if (!job.context)
            return;
        // While leading is above zero, ask() runs the decode that readDone requests at once, even
        // while held.
        ++leading;
        job.readDone(bytes);
        --leading;
        return;
    }
    ++jobs;
    decodes += PictureDecoder::runHere(job.job, job.done,
                                       [&job] { return !job.context.isNull(); });
}
