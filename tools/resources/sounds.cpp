// The key and pulse sounds: short synthesised effects, 16-bit PCM, two
// channels at 44,100 frames per second, each under a second.
#include "draw.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <random>

namespace draw {

namespace {

const double kRate = 44100.0;
const double kTau = 2 * M_PI;

int frameCount(double seconds) { return int(std::lround(seconds * kRate)); }

// Two-pole resonant band-pass filter (RBJ cookbook, constant peak gain).
class BandPass
{
public:
    void tune(double freq, double q)
    {
        const double w = kTau * freq / kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// One-pole low-pass filter.
class LowPass
{
public:
    void tune(double freq) { k = 1 - std::exp(-kTau * freq / kRate); }
    double operator()(double x) { return y += k * (x - y); }

private:
    double k = 1, y = 0;
};

struct Noise {
    std::mt19937 engine{12345};
    std::uniform_real_distribution<double> dist{-1.0, 1.0};
    double operator()() { return dist(engine); }
};

// Scales to the given peak, fades the last few milliseconds to zero and
// writes the same signal to both channels.
void finish(const QString &name, QVector<double> s, double peak = 0.85)
{
    double top = 1e-9;
    for (double v : s)
        top = std::max(top, std::abs(v));
    const int fade = std::min(int(s.size()), frameCount(0.01));
    QVector<float> out(s.size());
    for (int i = 0; i < s.size(); ++i) {
        double v = s[i] / top * peak;
        const int left = s.size() - 1 - i;
        if (left < fade)
            v *= double(left) / fade;
        out[i] = float(v);
    }
    saveWav(name, out, out);
}

// A typewriter key: the type bar's sharp strike and the carriage's knock.
void typewriter()
{
    QVector<double> s(frameCount(0.39));
    Noise noise;
    BandPass strike, knock;
    strike.tune(3200, 1.2);
    knock.tune(700, 2.0);
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        double v = strike(noise()) * std::exp(-t / 0.006) * 2.0;
        const double t2 = t - 0.045;
        if (t2 > 0)
            v += knock(noise()) * std::exp(-t2 / 0.018) * 1.2;
        const double t3 = t - 0.20;
        if (t3 > 0)
            v += std::sin(kTau * 1800 * t3) * std::exp(-t3 / 0.02) * 0.15;
        s[i] = v;
    }
    finish("typewriter.wav", s);
}

// An explosion: a sharp crack, then a low rumble that dies away.
void explosion()
{
    QVector<double> s(frameCount(0.95));
    Noise noise;
    // cascaded stages roll the hiss off steeply, leaving the rumble
    LowPass rumble[3], deep[3];
    for (LowPass &f : rumble)
        f.tune(700);
    for (LowPass &f : deep)
        f.tune(150);
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double n = noise();
        double r = n, d = n;
        for (LowPass &f : rumble)
            r = f(r);
        for (LowPass &f : deep)
            d = f(d);
        const double crack = n * std::exp(-t / 0.012);
        const double body = r * 12.0 * std::exp(-t / 0.22) * std::min(1.0, t / 0.005);
        const double boom = d * 60.0 * std::exp(-t / 0.35);
        s[i] = crack * 0.5 + body + boom;
    }
    finish("explosion1.wav", s, 0.95);
}

// A voiced sound: a buzzing pulse train whose pitch follows pitch(t), shaped
// by two formants that follow f1(t) and f2(t), and the envelope env(t).
template <typename Pitch, typename F1, typename F2, typename Env>
QVector<double> voice(double seconds, Pitch pitch, F1 f1, F2 f2, Env env, double q = 6.0, double breath = 0.0)
{
    QVector<double> s(frameCount(seconds));
    BandPass a, b;
    Noise noise;
    double phase = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        phase += pitch(t) / kRate;
        phase -= std::floor(phase);
        const double source = (1.0 - 2.0 * phase) + breath * noise();
        a.tune(f1(t), q);
        b.tune(f2(t), q);
        s[i] = (a(source) + 0.7 * b(source)) * env(t);
    }
    return s;
}

// A duck's quack: nasal buzz with a quick fall in pitch, twice.
void quack()
{
    auto env = [](double t) {
        const double u = t < 0.15 ? t / 0.15 : (t - 0.16) / 0.15;
        if (u < 0 || u > 1)
            return 0.0;
        return std::sin(M_PI * std::sqrt(u)) * (t < 0.15 ? 1.0 : 0.7);
    };
    finish("quack1.wav", voice(
                             0.31, [](double t) { return 260 - 200 * std::fmod(t, 0.155); },
                             [](double) { return 1100.0; }, [](double) { return 2400.0; }, env, 4.0, 0.15));
}

// A dog's bark: a short, rough, falling shout.
void bark()
{
    auto env = [](double t) { return std::min(1.0, t / 0.012) * std::exp(-t / 0.07); };
    finish("bark.wav", voice(
                           0.21, [](double t) { return 520 - 900 * t; }, [](double t) { return 900 - 1500 * t; },
                           [](double) { return 1800.0; }, env, 3.0, 0.3));
}

// A happy cat's meow: the pitch rises and falls while the mouth opens
// from "m" through "e" to "ow".
void meow()
{
    auto pitch = [](double t) { return 560 + 260 * std::sin(M_PI * std::min(1.0, t / 0.75)); };
    auto f1 = [](double t) { return 500 + 600 * std::sin(M_PI * std::min(1.0, t / 0.8)); };
    auto f2 = [](double t) { return 2300 - 1400 * std::min(1.0, t / 0.85); };
    auto env = [](double t) {
        const double rise = std::min(1.0, t / 0.08);
        const double fall = t > 0.6 ? std::max(0.0, 1 - (t - 0.6) / 0.29) : 1.0;
        return rise * fall;
    };
    finish("meow.wav", voice(0.89, pitch, f1, f2, env, 5.0, 0.05));
}

// A photon zap: a pure tone that sweeps down quickly with a little wobble.
void photon()
{
    QVector<double> s(frameCount(0.7));
    double phase = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double f = 200 + 2600 * std::exp(-t / 0.12) + 40 * std::sin(kTau * 30 * t);
        phase += f / kRate;
        s[i] = std::sin(kTau * phase) * std::exp(-t / 0.25) * std::min(1.0, t / 0.003);
    }
    finish("photon.wav", s);
}

// The second photon: a square-wave blaster that rises and then falls, with
// a fast tremolo.
void photon2()
{
    QVector<double> s(frameCount(0.7));
    double phase = 0;
    LowPass soften;
    soften.tune(5000);
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double f = t < 0.12 ? 400 + 9000 * t : 1480 * std::exp(-(t - 0.12) / 0.2) + 120;
        phase += f / kRate;
        const double square = std::sin(kTau * phase) > 0 ? 1.0 : -1.0;
        const double tremolo = 0.6 + 0.4 * std::sin(kTau * 45 * t);
        s[i] = soften(square) * tremolo * std::exp(-t / 0.3) * std::min(1.0, t / 0.003);
    }
    finish("photon2.wav", s, 0.6);
}

// A whistle: a bright tone that slides up, with a little breath.
void whistle()
{
    QVector<double> s(frameCount(0.34));
    Noise noise;
    BandPass breath;
    breath.tune(2600, 8);
    double phase = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double f = 1900 + 1100 * std::min(1.0, t / 0.2) + 25 * std::sin(kTau * 12 * t);
        phase += f / kRate;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (0.34 - t) / 0.05);
        s[i] = (std::sin(kTau * phase) + 0.4 * breath(noise())) * env;
    }
    finish("whistle.wav", s, 0.7);
}

// A chime: bell partials that ring out and decay at different rates.
void chime()
{
    QVector<double> s(frameCount(0.95));
    const double base = 880;
    const double ratios[] = {1.0, 2.0, 2.76, 5.4, 8.93};
    const double levels[] = {1.0, 0.6, 0.45, 0.25, 0.12};
    const double decays[] = {0.6, 0.4, 0.3, 0.15, 0.08};
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        double v = 0;
        for (int k = 0; k < 5; ++k)
            v += levels[k] * std::sin(kTau * base * ratios[k] * t) * std::exp(-t / decays[k]);
        s[i] = v * std::min(1.0, t / 0.002);
    }
    finish("chime1.wav", s, 0.8);
}

// Bubbles: three quick bloops rising in pitch.
void bubble()
{
    QVector<double> s(frameCount(0.37));
    const double starts[] = {0.0, 0.11, 0.22};
    const double bases[] = {500, 650, 800};
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            const double u = t - starts[k];
            if (u < 0 || u > 0.2)
                continue;
            // the pitch climbs from base to 2.8 x base over the bloop
            v += std::sin(kTau * bases[k] * (u + 0.9 * u * u / 0.14)) * std::exp(-u / 0.04) * std::min(1.0, u / 0.004)
                 * std::min(1.0, (0.2 - u) / 0.03);
        }
        s[i] = v;
    }
    finish("bubble2.wav", s);
}

// A machine gun: a fast burst of shots, each a crack with a short boom.
void machineGun()
{
    QVector<double> s(frameCount(0.84));
    Noise noise;
    LowPass boom;
    boom.tune(400);
    const double gap = 0.075;
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double u = std::fmod(t, gap);
        const double n = noise();
        const double crack = n * std::exp(-u / 0.006);
        const double body = boom(n) * 5.0 * std::exp(-u / 0.03);
        s[i] = crack * 0.7 + body;
    }
    finish("machineGun2.wav", s, 0.9);
}

} // namespace

void makeSounds()
{
    typewriter();
    explosion();
    quack();
    bark();
    meow();
    photon();
    photon2();
    whistle();
    chime();
    bubble();
    machineGun();
    // The silent sound: 36,864 frames of zero samples.
    const QVector<float> zero(36864, 0.0f);
    saveWav("silence.wav", zero, zero);
}

} // namespace draw
