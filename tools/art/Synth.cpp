/*
 * Renders a sound element into the bytes of a WAV file. synthesise converts beats to seconds,
 * makes a Track of fixed length and walks the leaf elements, from which playNote and playMelody
 * build notes in seconds and hertz. Track::play renders a note through its voice, keeps the wave
 * for reuse and mixes it in. The echo must follow the notes, because it copies the mix so far, and
 * wav() comes last, because it scales by the loudest sample.
 */
#include "tools/art/Synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

namespace qiv::art {
namespace {

constexpr int kRate = 22050;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestSound = 300;

/// Where a voice is within its note.
struct Moment {
    double time = 0;      ///< seconds since the note began
    double progress = 0;  ///< 0 to 1 over the note
    double phase = 0;     ///< radians of the fundamental
    double noise = 0;     ///< hiss centred on the pitch
};

double swell(const Moment& m, double rise) {
    return smoothStep(0, rise, m.progress) * smoothStep(1, rise, m.progress);
}

// Decay runs over the note's progress, not over seconds, so longer notes ring longer. A decay of 4
// ends at about 0.018 of the start.
double partial(const Moment& m, double ratio, double decay) {
    return std::sin(m.phase * ratio) * std::exp(-decay * m.progress);
}

using Voice = double (*)(const Moment&);

// Notes point at the entries of this map, and the address is part of the key under which Track
// keeps a wave.
const std::map<std::string, Voice> kVoices{
    {"pluck",
     [](const Moment& m) {
         return 0.6 * partial(m, 1, 4) + 0.35 * partial(m, 2, 6) + 0.2 * partial(m, 3, 10) + 0.12 * partial(m, 5, 18);
     }},
    {"bell",
     [](const Moment& m) { return 0.6 * partial(m, 1, 4) + 0.3 * partial(m, 2.76, 7) + 0.1 * partial(m, 5.4, 12); }},
    {"gong",
     [](const Moment& m) {
         return 0.5 * partial(m, 1, 3) + 0.3 * partial(m, 1.52, 4) + 0.25 * partial(m, 2.31, 4) +
                0.15 * partial(m, 3.87, 6);
     }},
    {"flute",
     [](const Moment& m) {
         // The vibrato swings five times a second and deepens over the first 0.6 seconds, so short
         // notes stay nearly straight.
         const double phase = m.phase + std::min(m.time, 0.6) * std::sin(kTurn * 5 * m.time);
         const double breath = smoothStep(0, 0.07, m.time) * smoothStep(1, 0.7, m.progress);
         return breath *
                (0.6 * std::sin(phase) + 0.14 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase) + 0.05 * m.noise);
     }},
    {"cry", [](const Moment& m) { return swell(m, 0.15) * 0.6 * std::sin(m.phase + 1.6 * std::sin(m.phase)); }},
    {"drum", [](const Moment& m) { return partial(m, 1, 6) + 0.5 * m.noise * std::exp(-25 * m.progress); }},
    {"hit", [](const Moment& m) { return m.noise * std::exp(-6 * m.progress); }},
    {"wind", [](const Moment& m) { return m.noise * swell(m, 0.4); }},
};

// Start and length are in seconds here, already multiplied by the beat; both pitches are in hertz.
struct Note {
    double start, length, pitch, endPitch, volume;
    const Voice* voice;
};

/// Hertz, or a name such as A4, F#3.
double readPitch(const Value& pitch) {
    if (std::holds_alternative<double>(pitch)) return toNumber(pitch);
    const std::string name = toText(pitch);
    const bool sharp = name.size() == 3 && name[1] == '#';
    // The position in this string is the number of semitones above C, with dots in the places of
    // the sharps.
    const auto step = name.size() == 2 || sharp ? std::string_view("C.D.EF.G.A.B").find(name[0]) : std::string::npos;
    if (step == std::string::npos || name.back() < '0' || name.back() > '9')
        throw Error(fmt::format("'{}' is no pitch", name));
    // A is step 9 and octave 4 is the base, so A4 gives 440. F#3 is 5 + 1 - 9 = -3 semitones and
    // one octave down, about 185 Hz.
    return 440 * std::exp2((static_cast<int>(step) + sharp - 9) / 12.0 + (name.back() - '4'));
}

std::vector<double> render(const Note& note, Random& random) {
    const int count = static_cast<int>(std::clamp(note.length, 0.0, kLongestSound) * kRate);
    std::vector<double> wave;
    // Must outlive the single sample: the phase accumulates, and `noise` and `low` are the state
    // of the filter.
    Moment moment;
    double low = 0;
    for (int i = 0; i < count; ++i) {
        moment.time = 1.0 * i / kRate;
        moment.progress = 1.0 * i / count;
        const double step = kTurn * std::lerp(note.pitch, note.endPitch, moment.progress) / kRate;
        // Adding up steps keeps the wave continuous while the pitch slides; time multiplied by a
        // changing pitch would not.
        moment.phase += step;
        // A state-variable band-pass; it is stable only while the step stays below one.
        const double tuning = std::clamp(step, 0.001, 0.95);
        low += tuning * moment.noise;
        // Dividing by the root of the tuning keeps the hiss about equally loud at low pitches,
        // where the band is narrower.
        moment.noise += tuning * (random.between(-0.6, 0.6) / std::sqrt(tuning) - low - 0.9 * moment.noise);
        // Fades in over 2 ms and out over the last twentieth of the note, so that neither end
        // clicks.
        const double declick = std::min({moment.time / 0.002, (1 - moment.progress) * 20, 1.0});
        wave.push_back((*note.voice)(moment)*declick);
    }
    return wave;
}

class Track {
public:
    Track(double seconds, bool loops) : samples_(static_cast<std::size_t>(seconds * kRate)), loops_(loops) {}

    void play(const Note& note) {
        // Tunes use a few notes over and over.
        auto& wave = waves_[{note.voice, note.length, note.pitch, note.endPitch}];
        // Start and volume are left out of the key because they are applied during mixing. A
        // repeated note therefore has the same hiss as well.
        if (wave.empty()) wave = render(note, random_);
        auto index = static_cast<std::size_t>(std::max(note.start, 0.0) * kRate);
        for (const double sample : wave) add(index++, sample * note.volume);
    }

    /// A few fading repeats, enough to suggest a hall.
    void echo(double amount) {
        // Reading from a copy keeps the repeats from echoing one another.
        const std::vector<double> dry = samples_;
        // Later repeats are weaker: the factor is 0.517 at 0.083 s and 0.109 at 0.491 s, times
        // `amount`.
        for (const double delay : {0.083, 0.149, 0.233, 0.347, 0.491})
            for (std::size_t i = 0; i < dry.size(); ++i)
                add(i + static_cast<std::size_t>(delay * kRate), dry[i] * amount * (0.6 - delay));
    }

    /// Sixteen-bit mono, with the loudest sample at `peak`.
    std::string wav(double peak) const {
        const auto size = static_cast<std::uint32_t>(samples_.size() * 2);
        std::string bytes;
        // Writes words byte by byte, lowest first, as WAV needs, whatever the byte order of the
        // machine.
        const auto put = [&bytes](std::string_view label, std::initializer_list<std::uint32_t> words) {
            bytes += label;
            for (const std::uint32_t word : words)
                for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(word >> shift);
        };
        // Each word packs two 16-bit fields, the first in the low half: format 1 with one channel,
        // then 2 bytes a sample with 16 bits.
        constexpr std::uint32_t kPcmMono = 1 | 1 << 16, kTwoBytesOf16Bits = 2 | 16 << 16;
        // The 36 covers what follows this size field before the samples: 4 for WAVE, 24 for the
        // format chunk and 8 for the data header.
        put("RIFF", {36 + size});
        put("WAVEfmt ", {16, kPcmMono, kRate, kRate * 2, kTwoBytesOf16Bits});
        put("data", {size});
        // Starts just above zero, so that a silent track does not divide by zero.
        double loudest = 1e-9;
        for (const double sample : samples_) loudest = std::max(loudest, std::abs(sample));
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            // A sound that does not loop fades over its last 30 ms; a loop keeps its level so that
            // its end meets its start.
            const double fade = loops_ ? 1 : std::min(static_cast<double>(samples_.size() - i) / (0.03 * kRate), 1.0);
            const long level = std::lround(samples_[i] / loudest * peak * fade * 32767);
            bytes += {static_cast<char>(level), static_cast<char>(level >> 8)};
        }
        return bytes;
    }

private:
    /// What rings past the end of a loop is heard at its start, so the seam is silent.
    void add(std::size_t index, double sample) {
        // Without a loop, what runs past the end is dropped. The modulo needs a non-empty track,
        // which the shortest length that synthesise accepts ensures.
        if (loops_ || index < samples_.size()) samples_[index % samples_.size()] += sample;
    }

    std::vector<double> samples_;
    bool loops_;
    std::map<std::tuple<const Voice*, double, double, double>, std::vector<double>> waves_;
    Random random_;
};

Note readNote(const Element& element, double beat) {
    const auto voice = kVoices.find(element.text("voice"));
    if (voice == kVoices.end()) throw Error(fmt::format("unknown voice '{}'", element.text("voice")));
    // Pitches stay 0 here, because a note and a melody read them differently; the caller fills
    // them in before playing.
    return {element.number("start", 0) * beat,
            element.number("length", 1) * beat,
            0,
            0,
            element.number("volume", 1),
            &voice->second};
}

void playNote(Track& track, const Element& element, double beat) {
    Note note = readNote(element, beat);
    const std::string written = element.text("pitch");
    const auto pitches = splitList(written);
    if (pitches.empty()) throw Error("'pitch' is empty");
    // One pitch is both first and last and stays steady; two make a slide.
    note.pitch = readPitch(evaluateOrText(pitches.front(), element.variables()));
    note.endPitch = readPitch(evaluateOrText(pitches.back(), element.variables()));
    track.play(note);
}

/// One item a step: a pitch, "-" to hold the note before, "." to rest; "|" is only for the reader.
void playMelody(Track& track, const Element& element, double beat) {
    const Note first = readNote(element, beat);
    const std::string written = element.text("notes");
    auto items = splitList(written);
    // Bars go first, since an item's index is its step in time and a bar would delay what follows.
    std::erase(items, "|");
    const double step = element.number("step", 1) * beat;
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (*item == "-" || *item == ".") continue;
        // Finds where the holds end, so a pitch followed by two "-" lasts three steps unless
        // "length" is given.
        const auto next = std::find_if(item + 1, items.end(), [](std::string_view later) { return later != "-"; });
        Note note = first;
        note.start += step * static_cast<double>(item - items.begin());
        if (!element.has("length")) note.length = step * static_cast<double>(next - item);
        note.pitch = readPitch(evaluateOrText(*item, element.variables()));
        note.endPitch = note.pitch * element.number("slide", 1);
        track.play(note);
    }
}

}  // namespace

std::string synthesise(const Element& sound) {
    // A tempo of 120 makes a beat 0.5 s, so a length of 8 lasts 4 s.
    const double beat = 60 / sound.number("tempo", 60), seconds = sound.number("length") * beat;
    // Written as a negation so that a NaN is refused too; a tempo of 0 gives an infinite length
    // and fails as well.
    if (!(seconds >= 0.01 && seconds <= kLongestSound)) throw Error(fmt::format("a sound cannot last {} s", seconds));
    Track track(seconds, sound.number("loop", 0) != 0);
    sound.forEachLeaf([&](const Element& element) {
        if (element.name() == "note")
            playNote(track, element, beat);
        else if (element.name() == "melody")
            playMelody(track, element, beat);
        else
            throw Error("a sound holds only <note> and <melody>");
    });
    if (sound.has("echo")) track.echo(sound.number("echo"));
    // A peak of at most 1 keeps the samples within sixteen bits.
    return track.wav(std::clamp(sound.number("volume", 0.8), 0.0, 1.0));
}

}  // namespace qiv::art
