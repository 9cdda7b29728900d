// The game's sounds, synthesised: the crowd (its cheer, its groan and the
// murmur of the stands that loops under a match), kick, the quarterback's
// call, tackles, the whistle, catches, blocks, big hits, the button click, a
// footstep, the stings of a touchdown and of the final whistle, and the
// menus' focus, pick and start sounds.
// Every clip is mono at 22050 Hz with its peak at -3 dBFS (the mixer sets
// how loud each plays); all but the loop start and end at silence so they can
// be laid over whatever plays, and the loop's end runs on into its start.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/asset_paths.h"
#include "assets/generators.h"

namespace gen {

namespace {

using namespace assets;

constexpr float kRate = 22050.0f;
constexpr float kTwoPi = 6.28318531f;
// Every clip's peak: -3 dBFS.
constexpr float kPeak = 0.71f;

using Clip = std::vector<float>;

// The length is cut down to whole samples: 0.03 s gives 661, not 661.5.
Clip silence(float seconds) { return Clip(static_cast<std::size_t>(seconds * kRate), 0.0f); }
float timeOf(std::size_t i) { return i / kRate; }

// A second-order filter (the usual audio cookbook forms).
class Biquad {
public:
    // The gain is 1 at freq and falls off on both sides. The band is about freq / q wide, so a
    // higher q is narrower and rings longer. freq must stay below half of kRate.
    static Biquad bandPass(float freq, float q) {
        float w = kTwoPi * freq / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
        return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha);
    }
    // Steady input passes with gain 1; a q of 0.707 gives no bump at the cutoff.
    static Biquad lowPass(float freq, float q = 0.707f) {
        float w = kTwoPi * freq / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
        return Biquad((1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
    }
    static Biquad highPass(float freq, float q = 0.707f) {
        float w = kTwoPi * freq / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
        return Biquad((1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha);
    }
    // The filter remembers two inputs and two outputs, so each signal needs its own object. The
    // older value must be shifted before the newer one overwrites it.
    float operator()(float x) {
        float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    // Dividing by a0 once here spares a division per sample; a0 is above 0 for a positive q and a
    // freq in range.
    Biquad(float b0, float b1, float b2, float a0, float a1, float a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
    float b0_, b1_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack-then-exponential-decay envelope.
float hit(float t, float attack, float decay) {
    if (t < 0) return 0;
    // A straight climb to 1, then a fall to about 37% for every decay seconds: hit(t, 0.002, 0.07)
    // peaks at 2 ms and is at 0.37 by 72 ms. It never quite reaches zero, so clips rely on a later
    // fade.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Vowel formants (frequency, bandwidth), roughly an open "uh".
struct Formant {
    // The second value is used as a filter q, not a width in hertz: 640 Hz with q 8 is a band of
    // about 80 Hz.
    float freq, q, gain;
};

// A voiced sound: a glottal pulse train from pitch(t) through formants.
Clip voice(float seconds, float (*pitch)(float), const std::vector<Formant>& formants, Rng& rng) {
    Clip out = silence(seconds);
    std::vector<Biquad> filters;
    for (const Formant& f : formants) filters.push_back(Biquad::bandPass(f.freq, f.q));
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        // Phase is summed in cycles, so a changing pitch bends the wave without a jump. At 135 Hz
        // a step is about 0.006, and one subtraction is enough to wrap it.
        phase += pitch(t) / kRate;
        if (phase >= 1) phase -= 1;
        // A sawtooth-ish pulse with a little breath in it.
        float src = (1.0f - 2.0f * phase) * 0.8f + rng.signedUnit() * 0.08f;
        float s = 0;
        // The formants run side by side on the same source and are summed. No envelope is applied
        // here; callers shape the result.
        for (std::size_t k = 0; k < filters.size(); ++k) s += filters[k](src) * formants[k].gain;
        out[i] = s;
    }
    return out;
}

// Adds to what is there and drops whatever runs past the end of dst, whose length stays the same.
// at must not be negative, because it becomes an unsigned index.
void mixInto(Clip& dst, const Clip& src, float at, float gain = 1.0f) {
    std::size_t start = static_cast<std::size_t>(at * kRate);
    for (std::size_t i = 0; i < src.size() && start + i < dst.size(); ++i) dst[start + i] += src[i] * gain;
}

void normalise(Clip& c, float peak) {
    float m = 0;
    for (float s : c) m = std::max(m, std::fabs(s));
    if (m > 0)
        for (float& s : c) s *= peak / m;
}

// Scale to the clips' peak and fade the last few milliseconds to silence.
Clip finish(Clip c) {
    normalise(c, kPeak);
    std::size_t fade = std::min<std::size_t>(c.size(), static_cast<std::size_t>(0.005f * kRate));
    for (std::size_t i = 0; i < fade; ++i) c[c.size() - 1 - i] *= float(i) / fade;
    return c;
}

// A tone with a few harmonics (1/n loud, up to `harmonics`) under an
// attack-release envelope, mixed in at `at`: the stings' and menus' notes.
void note(Clip& out, float at, float freq, float dur, int harmonics, float gain, float vibrato = 0.0f) {
    const auto start = static_cast<std::size_t>(at * kRate);
    const auto len = static_cast<std::size_t>(dur * kRate);
    float phase = 0;
    for (std::size_t i = 0; i < len && start + i < out.size(); ++i) {
        const float t = timeOf(i);
        phase += freq * (1.0f + vibrato * std::sin(kTwoPi * 5.5f * t)) / kRate;
        if (phase >= 1) phase -= 1;
        float s = 0;
        for (int h = 1; h <= harmonics; ++h) s += std::sin(kTwoPi * phase * h) / h;
        const float env = smoothstep(0, 0.012f, t) * (1.0f - smoothstep(dur * 0.55f, dur, t));
        out[start + i] += s * env * gain;
    }
}

// --- The clips -----------------------------------------------------------------

Clip crowdCheer() {
    Rng rng(101);
    const float len = 3.2f;
    Clip out = silence(len);
    // The roar: band-limited noise that swells and fades.
    Biquad low = Biquad::bandPass(500, 0.6f), high = Biquad::bandPass(1800, 0.8f);
    float wobble = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        float env = smoothstep(0.0f, 0.5f, t) * (1.0f - smoothstep(len - 1.4f, len, t));
        wobble += (rng.signedUnit() * 0.02f - wobble * 0.001f);
        float n = rng.signedUnit();
        out[i] = (low(n) * 0.8f + high(n) * 0.4f) * env * (0.85f + 0.15f * std::sin(t * 5.3f + wobble));
    }
    // Voices shouting over it, each entering at its own moment.
    for (int v = 0; v < 36; ++v) {
        float start = rng.uniform() * 1.2f;
        float dur = 0.6f + rng.uniform() * 1.2f;
        float base = 170.0f + rng.uniform() * 260.0f;
        float vib = 4.0f + rng.uniform() * 3.0f;
        Biquad f1 = Biquad::bandPass(700 + rng.uniform() * 150, 5),
               f2 = Biquad::bandPass(1100 + rng.uniform() * 300, 6);
        Clip shout = silence(dur);
        float phase = 0;
        for (std::size_t i = 0; i < shout.size(); ++i) {
            float t = timeOf(i);
            float f =
                base * (1.0f + 0.15f * smoothstep(0, 0.3f, t)) * (1.0f + 0.02f * std::sin(kTwoPi * vib * t));
            phase += f / kRate;
            if (phase >= 1) phase -= 1;
            float src = 1.0f - 2.0f * phase;
            float env = smoothstep(0, 0.08f, t) * (1.0f - smoothstep(dur * 0.6f, dur, t));
            shout[i] = (f1(src) + f2(src) * 0.7f) * env;
        }
        mixInto(out, shout, start, 0.25f + rng.uniform() * 0.2f);
    }
    // Hand claps.
    for (int c = 0; c < 60; ++c) {
        float at = 0.2f + rng.uniform() * 2.2f;
        Biquad bp = Biquad::bandPass(1500 + rng.uniform() * 1000, 1.5f);
        Clip clap = silence(0.03f);
        for (std::size_t i = 0; i < clap.size(); ++i)
            clap[i] = bp(rng.signedUnit()) * hit(timeOf(i), 0.001f, 0.006f);
        mixInto(out, clap, at, 0.5f);
    }
    return finish(out);
}

Clip footballKick() {
    Rng rng(102);
    Clip out = silence(0.32f);
    Biquad lp = Biquad::lowPass(900), hp = Biquad::highPass(2500);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        // A dull thump falling in pitch, a leather smack and the boot's click.
        float f = 55.0f + 90.0f * std::exp(-t / 0.03f);
        phase += f / kRate;
        float thump = std::sin(kTwoPi * phase) * hit(t, 0.002f, 0.07f);
        float smack = lp(rng.signedUnit()) * hit(t, 0.001f, 0.03f);
        float click = hp(rng.signedUnit()) * hit(t, 0.0005f, 0.004f);
        out[i] = thump * 0.9f + smack * 0.8f + click * 0.5f;
    }
    return finish(out);
}

// Falls from 135 Hz to about 114 Hz by the end of the 0.17 s vowel.
float hutPitch(float t) { return 135.0f - 25.0f * t / 0.2f; }

Clip qbHut() {
    Rng rng(103);
    Clip out = silence(0.36f);
    // "h": breath through the open mouth.
    Biquad asp = Biquad::bandPass(1300, 0.9f);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.05f * kRate); ++i) {
        float t = timeOf(i);
        out[i] += asp(rng.signedUnit()) * smoothstep(0, 0.02f, t) * 0.35f;
    }
    // "u": the vowel, cut off hard by the "t".
    Clip vowel = voice(0.17f, hutPitch, {{640, 8, 1.0f}, {1190, 10, 0.6f}, {2390, 14, 0.25f}}, rng);
    for (std::size_t i = 0; i < vowel.size(); ++i) {
        float t = timeOf(i);
        vowel[i] *= smoothstep(0, 0.02f, t) * (1.0f - smoothstep(0.15f, 0.17f, t));
    }
    mixInto(out, vowel, 0.035f);
    // "t": a short burst after the closure.
    Biquad burst = Biquad::highPass(3500);
    Clip tee = silence(0.03f);
    for (std::size_t i = 0; i < tee.size(); ++i)
        tee[i] = burst(rng.signedUnit()) * hit(timeOf(i), 0.001f, 0.008f);
    mixInto(out, tee, 0.25f, 0.4f);
    return finish(out);
}

float gruntPitch(float t) { return 110.0f - 30.0f * t; }

Clip tackled() {
    Rng rng(104);
    Clip out = silence(0.5f);
    Biquad body = Biquad::lowPass(220), pads = Biquad::bandPass(1100, 1.2f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        out[i] = body(rng.signedUnit()) * hit(t, 0.003f, 0.09f) * 3.0f +
                 pads(rng.signedUnit()) * hit(t, 0.001f, 0.02f);
    }
    Clip grunt = voice(0.16f, gruntPitch, {{500, 7, 1.0f}, {1000, 9, 0.5f}}, rng);
    for (std::size_t i = 0; i < grunt.size(); ++i) {
        float t = timeOf(i);
        grunt[i] *= smoothstep(0, 0.015f, t) * (1.0f - smoothstep(0.08f, 0.16f, t));
    }
    mixInto(out, grunt, 0.03f, 0.6f);
    // A second, smaller bump as the carrier lands.
    Biquad land = Biquad::lowPass(300);
    Clip bump = silence(0.15f);
    // Faded out before its end, or its cut-off tail clicks.
    for (std::size_t i = 0; i < bump.size(); ++i)
        bump[i] = land(rng.signedUnit()) * hit(timeOf(i), 0.002f, 0.05f) *
                  (1.0f - smoothstep(0.09f, 0.15f, timeOf(i)));
    mixInto(out, bump, 0.22f, 1.5f);
    return finish(out);
}

Clip whistle() {
    Rng rng(105);
    const float len = 0.75f;
    Clip out = silence(len);
    Biquad breath = Biquad::bandPass(3100, 4);
    float phase = 0, pea = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        // The pea rattles at a few tens of hertz, shaking pitch and loudness.
        pea += (38.0f + 6.0f * std::sin(t * 9.0f)) / kRate;
        float rattle = std::sin(kTwoPi * pea) + 0.3f * rng.signedUnit();
        float f = 3050.0f + 160.0f * rattle;
        phase += f / kRate;
        if (phase >= 1) phase -= 1;
        float env = smoothstep(0, 0.025f, t) * (1.0f - smoothstep(len - 0.18f, len, t));
        float tone = std::sin(kTwoPi * phase) * (0.75f + 0.25f * rattle);
        out[i] = (tone + breath(rng.signedUnit()) * 0.6f) * env;
    }
    return finish(out);
}

Clip catchSound() {
    Rng rng(106);
    Clip out = silence(0.16f);
    Biquad slap = Biquad::bandPass(1300, 1.0f);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        phase += 160.0f / kRate;
        out[i] = slap(rng.signedUnit()) * hit(t, 0.0008f, 0.018f) * 1.4f +
                 std::sin(kTwoPi * phase) * hit(t, 0.002f, 0.035f) * 0.5f;
    }
    return finish(out);
}

Clip block() {
    Rng rng(107);
    Clip out = silence(0.3f);
    Biquad pads = Biquad::bandPass(650, 1.1f), low = Biquad::lowPass(160);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        // Crackle: sparse clicks as the pads grind.
        float crackle = rng.uniform() < 0.02f * hit(t, 0.001f, 0.06f) ? rng.signedUnit() : 0.0f;
        out[i] = pads(rng.signedUnit()) * hit(t, 0.001f, 0.05f) +
                 low(rng.signedUnit()) * hit(t, 0.003f, 0.08f) * 2.5f + crackle * 0.6f;
    }
    return finish(out);
}

Clip bigHit() {
    Rng rng(108);
    Clip out = silence(0.75f);
    Biquad crash = Biquad::bandPass(900, 0.7f), crack = Biquad::highPass(2000);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        float f = 38.0f + 70.0f * std::exp(-t / 0.05f);
        phase += f / kRate;
        float boom = std::sin(kTwoPi * phase) * hit(t, 0.002f, 0.22f);
        float s = boom * 1.2f + crash(rng.signedUnit()) * hit(t, 0.001f, 0.12f) * 1.2f +
                  crack(rng.signedUnit()) * hit(t, 0.0005f, 0.01f) * 0.8f;
        out[i] = std::tanh(s * 1.8f);  // a little drive makes it heavy
    }
    return finish(out);
}

Clip buttonClick() {
    Clip out = silence(0.1f);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        float f = 900.0f + 700.0f * smoothstep(0, 0.04f, t);
        phase += f / kRate;
        out[i] = std::sin(kTwoPi * phase) * hit(t, 0.002f, 0.025f);
    }
    return finish(out);
}

Clip footstep() {
    Rng rng(109);
    Clip out = silence(0.09f);
    Biquad turf = Biquad::bandPass(420, 0.9f), cleat = Biquad::highPass(3000);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = timeOf(i);
        out[i] = turf(rng.signedUnit()) * hit(t, 0.004f, 0.02f) +
                 cleat(rng.signedUnit()) * hit(t, 0.001f, 0.004f) * 0.3f;
    }
    return finish(out);
}

// One voice in a crowd: a sawtooth at `base` hertz, its pitch bent over
// time, through two formants, fading in over its kind's `attack` seconds and
// out from `release` of its length.
struct CrowdVoice {
    float dur, base, formant1, formant2;
    const struct VoiceKind* kind;
};

// Speech wavers; a groan rises a few per cent, then falls by a third.
float talking(float t, float) { return 1.0f + 0.08f * std::sin(kTwoPi * 3.0f * t); }
float sinking(float t, float dur) {
    return 1.0f + 0.05f * smoothstep(0, 0.2f, t) - 0.35f * smoothstep(0.2f, dur, t);
}

// The kinds of voice: each drawn value is `from` plus a uniform share of `span`.
struct VoiceKind {
    float durFrom, durSpan, baseFrom, baseSpan, f1From, f1Span, f2From, f2Span;
    float q1, q2, second, attack, release;  // second: the second formant's share
    float (*bend)(float t, float dur);
};
// clang-format off
constexpr VoiceKind kTalk  = {0.25f, 0.5f, 110, 200, 500, 300, 1300, 500, 4, 5, 0.5f, 0.06f, 0.5f,  talking};
constexpr VoiceKind kGroan = {1.2f,  0.7f, 140, 160, 480, 80,  820,  120, 6, 7, 0.6f, 0.12f, 0.45f, sinking};
// clang-format on

// Drawn in this order: length, pitch, the two formants.
CrowdVoice drawVoice(const VoiceKind& k, Rng& rng) {
    CrowdVoice v{};
    v.kind = &k;
    v.dur = k.durFrom + rng.uniform() * k.durSpan;
    v.base = k.baseFrom + rng.uniform() * k.baseSpan;
    v.formant1 = k.f1From + rng.uniform() * k.f1Span;
    v.formant2 = k.f2From + rng.uniform() * k.f2Span;
    return v;
}

Clip crowdVoice(const CrowdVoice& v) {
    const VoiceKind& k = *v.kind;
    Biquad f1 = Biquad::bandPass(v.formant1, k.q1), f2 = Biquad::bandPass(v.formant2, k.q2);
    Clip out = silence(v.dur);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        phase += v.base * k.bend(t, v.dur) / kRate;
        if (phase >= 1) phase -= 1;
        const float src = 1.0f - 2.0f * phase;
        out[i] = (f1(src) + f2(src) * k.second) * smoothstep(0, k.attack, t) *
                 (1.0f - smoothstep(v.dur * k.release, v.dur, t));
    }
    return out;
}

// The stands between the big moments: a low roar of many people talking,
// single voices rising out of it and dying away, now and then a clap. The
// clip is made longer than it lasts and its overhang is faded into its start,
// so the loop runs on without a seam.
Clip crowdAmbience() {
    Rng rng(110);
    const float len = 4.5f, overlap = 0.5f;
    Clip out = silence(len + overlap);
    Biquad body = Biquad::bandPass(380, 0.7f), chatter = Biquad::bandPass(1200, 1.1f);
    Biquad lowCut = Biquad::highPass(120);
    float drift = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        drift += rng.signedUnit() * 0.004f - drift * 0.0004f;
        const float n = rng.signedUnit();
        // Slow swells of the room at two rates that do not line up.
        const float swell =
            0.8f + 0.12f * std::sin(kTwoPi * 0.37f * t) + 0.08f * std::sin(kTwoPi * 0.9f * t + 1);
        out[i] = lowCut(body(n) * 1.0f + chatter(n) * 0.35f) * swell * (1.0f + drift);
    }
    // Voices: a vowel at a speaking pitch, each starting and stopping softly.
    for (int v = 0; v < 70; ++v) {
        const float at = rng.uniform() * (len + overlap - 0.6f);
        const Clip talk = crowdVoice(drawVoice(kTalk, rng));
        mixInto(out, talk, at, 0.05f + rng.uniform() * 0.08f);
    }
    for (int c = 0; c < 14; ++c) {
        Biquad bp = Biquad::bandPass(1400 + rng.uniform() * 900, 1.5f);
        Clip clap = silence(0.03f);
        for (std::size_t i = 0; i < clap.size(); ++i)
            clap[i] = bp(rng.signedUnit()) * hit(timeOf(i), 0.001f, 0.006f);
        mixInto(out, clap, rng.uniform() * (len + overlap - 0.05f), 0.12f);
    }
    const auto n = static_cast<std::size_t>(len * kRate), fade = out.size() - n;
    Clip loop(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < fade; ++i) {
        // Equal power, as the two ends are unrelated noise.
        const float a = float(i) / fade;
        loop[i] = loop[i] * std::sqrt(a) + out[n + i] * std::sqrt(1.0f - a);
    }
    normalise(loop, kPeak);
    return loop;
}

// The home crowd let down: many voices on a falling "oh", and the roar under
// them sinking away.
Clip crowdGroan() {
    Rng rng(111);
    const float len = 2.2f;
    Clip out = silence(len);
    Biquad roar = Biquad::bandPass(420, 0.8f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = timeOf(i);
        out[i] = roar(rng.signedUnit()) * smoothstep(0, 0.25f, t) * (1.0f - smoothstep(0.6f, len, t)) * 0.9f;
    }
    for (int v = 0; v < 30; ++v) {
        const float at = rng.uniform() * 0.3f;
        const Clip oh = crowdVoice(drawVoice(kGroan, rng));
        mixInto(out, oh, at, 0.3f + rng.uniform() * 0.2f);
    }
    return finish(out);
}

// A short brass call on a touchdown: up a major arpeggio to a held top note.
Clip stingTouchdown() {
    Clip out = silence(1.5f);
    // clang-format off
    static constexpr struct { float at, freq, dur; } kNotes[] = {
        {0.00f, 392.00f, 0.16f}, {0.14f, 523.25f, 0.16f}, {0.28f, 659.26f, 0.16f}, {0.42f, 783.99f, 1.05f},
    };
    // clang-format on
    for (const auto& n : kNotes) {
        note(out, n.at, n.freq, n.dur, 6, 1.0f, n.dur > 0.5f ? 0.006f : 0.0f);
        note(out, n.at, n.freq * 0.5f, n.dur, 4, 0.5f);  // the octave below for body
    }
    Biquad soften = Biquad::lowPass(3200);
    for (float& x : out) x = soften(x);
    return finish(out);
}

// The end of the match: the stadium horn's two long notes falling a fourth.
Clip stingFinal() {
    Clip out = silence(2.2f);
    // clang-format off
    static constexpr struct { float at, freq, dur; } kNotes[] = {
        {0.00f, 261.63f, 0.85f}, {0.00f, 329.63f, 0.85f}, {0.80f, 196.00f, 1.4f}, {0.80f, 246.94f, 1.4f},
    };
    // clang-format on
    for (const auto& n : kNotes) note(out, n.at, n.freq, n.dur, 7, 1.0f, 0.003f);
    Biquad soften = Biquad::lowPass(2400);
    for (float& x : out) x = soften(x);
    return finish(out);
}

// The menus: a soft tick as the focus moves, a bright blip on a pick, a
// rising three-note call on a start.
Clip uiFocus() {
    Clip out = silence(0.06f);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        phase += 1750.0f / kRate;
        out[i] = std::sin(kTwoPi * phase) * hit(timeOf(i), 0.001f, 0.008f);
    }
    return finish(out);
}

Clip uiPick() {
    Clip out = silence(0.14f);
    note(out, 0.0f, 880.0f, 0.06f, 3, 0.8f);
    note(out, 0.05f, 1318.5f, 0.09f, 3, 1.0f);
    return finish(out);
}

Clip uiStart() {
    Clip out = silence(0.42f);
    note(out, 0.0f, 523.25f, 0.1f, 4, 0.8f);
    note(out, 0.08f, 659.26f, 0.1f, 4, 0.9f);
    note(out, 0.16f, 1046.5f, 0.26f, 4, 1.0f);
    return finish(out);
}

}  // namespace

void makeSounds(Output& out) {
    // clang-format off
    static constexpr struct {
        std::string_view path;
        Clip (*make)();
    } kClips[] = {
        {kSoundCrowdCheer,   crowdCheer},
        {kSoundFootballKick, footballKick},
        {kSoundQbHut,        qbHut},
        {kSoundTackled,      tackled},
        {kSoundWhistle,      whistle},
        {kSoundCatch,        catchSound},
        {kSoundBlock,        block},
        {kSoundBigHit,       bigHit},
        {kSoundButton,       buttonClick},
        {kSoundFootstep,     footstep},
        {kSoundCrowdAmbience, crowdAmbience},
        {kSoundCrowdGroan,   crowdGroan},
        {kSoundStingTouchdown, stingTouchdown},
        {kSoundStingFinal,   stingFinal},
        {kSoundUiFocus,      uiFocus},
        {kSoundUiPick,       uiPick},
        {kSoundUiStart,      uiStart},
    };
    // clang-format on
    // Each clip has its own random stream, so one made alone comes out as
    // it does among the others.
    for (const auto& c : kClips)
        if (out.wants(c.path)) out.pcm(c.path, c.make());
}

}  // namespace gen
