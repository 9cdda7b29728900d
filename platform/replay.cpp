/*
 * Packs a recorded run of the player's input into checksummed bytes, reads it back, and holds the
 * two ends that use it: a recorder and a player. The recorder compares the engine's input with
 * what it last saw and adds an event for each change, stamped with the number of frames started so
 * far. The player hands those events back before the frame of the same number and reports when the
 * match no longer fits them. Encoding and decoding share one event coder, whose adapting state
 * must pass through the same events in the same order both ways.
 */
#include "platform/replay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/build_identity.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace platform {

namespace {

using Kind = ReplayEvent::Kind;

// Device and layout: Keys, Touch, Gamepad, each plain or mirrored.
constexpr std::uint32_t kDeviceValues = 6;
// The kinds tree has three bits and can decode to 7, so event() compares with this count before it
// casts to Kind.
constexpr int kKinds = 7;

// 64-bit FNV-1a: the byte goes in before the multiply, and the product wraps at 64 bits. The bytes
// are taken unsigned, so those above 0x7f are not sign-extended.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// The frame is left unset here: ReplayRecorder::add stamps it. A stick event gets its position
// from the caller.
ReplayEvent made(Kind kind, std::string name = {}, std::uint32_t index = 0) {
    ReplayEvent e;
    e.kind = kind;
    e.name = std::move(name);
    e.index = index;
    return e;
}

// By memcpy: the browser build's library has no std::bit_cast.
std::uint32_t bitsOf(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
float floatOf(std::uint32_t b) {
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// --- The events' coding ------------------------------------------------------------
// The events are range coded (a binary arithmetic coder with adaptive
// probabilities): the frame gaps, kinds and lengths that repeat cost a
// fraction of a bit. One EventCoder serves both directions: encoding, it
// is given each value and hands it back; decoding, it is given nothing and
// hands back the value read.

constexpr int kProbBits = 11;
// Odds are counted out of 2048 and tell how likely a 0 bit is; 1024 is even.
constexpr std::uint16_t kProbHalf = 1u << (kProbBits - 1);
// Each bit moves its odds 1/32 of the way toward what was seen. The shift rounds down, so the odds
// settle between 31 and 2017 and neither bit value ever becomes impossible to code.
constexpr int kAdapt = 5;
// The range is kept at or above this, so that bound in bit() cannot come out as zero.
constexpr std::uint32_t kTop = 1u << 24;

// Encodes into `out`, or decodes the bytes it was made with: one coder for
// both, so every model is walked by the same code either way.
class RangeCoder {
public:
    RangeCoder() = default;
    // Five bytes fill a four-byte code: the encoder's first byte out is its initial zero cache,
    // which the fifth shift pushes off the top.
    explicit RangeCoder(std::string_view in) : decoding_(true), in_(in) {
        for (int i = 0; i < 5; ++i) code_ = (code_ << 8) | next();
    }
    std::string out;

    // One bit at the odds p gives (adapted to it afterwards).
    int bit(std::uint16_t& p, int b) {
        // The lower part of the range stands for 0, the rest for 1. At the start, with even odds,
        // bound is 0x1fffff * 1024 = 0x7ffffc00, about half the range.
        const std::uint32_t bound = (range_ >> kProbBits) * p;
        if (decoding_) b = code_ >= bound ? 1 : 0;
        if (b == 0) {
            range_ = bound;
            // From 1024 a 0 bit gives 1056; a 1 bit, below, gives 992. Both directions must adapt
            // alike or the decoder loses its place.
            p = std::uint16_t(p + (((1u << kProbBits) - p) >> kAdapt));
        } else {
            if (decoding_)
                code_ -= bound;
            else
                low_ += bound;
            range_ -= bound;
            p = std::uint16_t(p - (p >> kAdapt));
        }
        normalize();
        return b;
    }
    // n bits at even odds, the highest first.
    std::uint32_t direct(std::uint32_t v, int n) {
        // The value is rebuilt from the bits in both directions, so the encoder gets its own n low
        // bits back. With n = 0 nothing is coded and the result is 0.
        std::uint32_t got = 0;
        for (int i = n - 1; i >= 0; --i) {
            range_ >>= 1;
            std::uint32_t b = (v >> i) & 1;
            if (decoding_) {
                b = code_ >= range_ ? 1 : 0;
                if (b) code_ -= range_;
            } else if (b) {
                low_ += range_;
            }
            got = (got << 1) | b;
            normalize();
        }
        return got;
    }
    // Pushes out the held bytes and the four still in low_. It must come once, after the last
    // value and before out is used; a decoder has nothing to flush.
    void finish() {
        if (!decoding_)
            for (int i = 0; i < 5; ++i) shiftLow();
    }
    // The coded part ended before the decoder did: a damaged stream.
    bool failed() const { return overrun_; }

private:
    // Multiplies the range by 256 until it is large enough again. The encoder shifts a byte out at
    // the same points where the decoder takes one in, which keeps the two in step.
    void normalize() {
        while (range_ < kTop) {
            range_ <<= 8;
            if (decoding_)
                code_ = (code_ << 8) | next();
            else
                shiftLow();
        }
    }
    // A carry out of low reaches the bytes held back in cache.
    void shiftLow() {
        // A top byte of 0xff without a carry is not settled: a later carry would turn it to 0x00
        // and go on into the byte before. Such bytes are just counted in pending_.
        if (std::uint32_t(low_) < 0xff000000u || (low_ >> 32) != 0) {
            const std::uint8_t carry = std::uint8_t(low_ >> 32);
            std::uint8_t b = cache_;
            do {
                // First the cached byte goes out, then the counted 0xff bytes, each with the carry
                // added. A cache of 0x12 with pending_ at 3 and a carry gives 13 00 00.
                out.push_back(char(std::uint8_t(b + carry)));
                b = 0xff;
            } while (--pending_ != 0);
            cache_ = std::uint8_t(low_ >> 24);
        }
        ++pending_;
        // The top byte is now in cache_ or counted in pending_, so it is dropped here along with
        // the carry bit.
        low_ = (low_ & 0x00ffffffu) << 8;
    }
    // Past the end it supplies zeros and remembers that it did, so a value under way can finish;
    // readBody looks at failed() before the next event.
    std::uint32_t next() {
        if (at_ < in_.size()) return std::uint8_t(in_[at_++]);
        overrun_ = true;
        return 0;
    }

    bool decoding_ = false;
    std::uint32_t range_ = 0xffffffffu;
    // Encoding: the low end of the range and the bytes held back for a carry.
    std::uint64_t low_ = 0;
    std::uint8_t cache_ = 0;
    // Counts the cached byte together with the 0xff bytes behind it, hence the start at 1.
    std::uint64_t pending_ = 1;
    // Decoding: where the code stands in the range, and the bytes it reads.
    std::uint32_t code_ = 0;
    std::string_view in_;
    std::size_t at_ = 0;
    bool overrun_ = false;
};

// Probabilities of a value of `bits` bits, coded bit by bit from the top.
template <int bits>
struct TreeModel {
    // Indexed by tree node, with the root at 1; entry 0 is not used.
    std::array<std::uint16_t, (1u << bits)> p;
    TreeModel() { p.fill(kProbHalf); }
};

// A number: its bit length (0..32) by a tree, then the bits below the top one.
struct NumberModel {
    // Six bits are needed to hold 32, but they can also decode to 33..63, which EventCoder::number
    // refuses.
    TreeModel<6> length;
};

// How an axis of the stick is predicted: the last value, the line through
// the last two, or (y only) the unit circle through the new x, above or below.
enum StickMode { FromLast, FromLine, CircleAbove, CircleBelow, kStickModes };

// Both directions start from zeros and push the same exact values, so their predictions agree.
struct AxisHistory {
    float last = 0.0f, before = 0.0f;
    void push(float v) {
        before = last;
        last = v;
    }
};

// The result is compared bit for bit with the real value, so encoder and decoder must round alike:
// a last-bit difference here would change the decoded stick.
float reference(const AxisHistory& h, int mode, float x) {
    switch (mode) {
        case FromLast:
            return h.last;
        case FromLine: {
            // Two statements, so no compiler fuses them into one rounding.
            const float twice = 2.0f * h.last;
            return twice - h.before;
        }
        default: {
            const float square = x * x;
            // An x beyond the unit circle would make this negative; the root is then taken of 0,
            // so the prediction is 0 and not a NaN.
            const float rest = 1.0f - square;
            const float root = std::sqrt(rest > 0.0f ? rest : 0.0f);
            return mode == CircleAbove ? root : -root;
        }
    }
}

// Nor std::countl_zero.
int bitLength(std::uint32_t v) {
    // Zero has length 0, and 13 (binary 1101) has length 4.
    int n = 0;
    for (; v; v >>= 1) ++n;
    return n;
}

// Holds all that is learned along one stream: odds, stick history and the names met. It serves a
// single pass over the events, in order, and must not outlive its RangeCoder.
class EventCoder {
public:
    explicit EventCoder(RangeCoder& rc) : rc_(rc) {}
    std::optional<std::string> error;

    template <int bits>
    std::uint32_t tree(TreeModel<bits>& m, std::uint32_t v) {
        // The leading 1 marks the depth, so each prefix of bits has odds of its own. With three
        // bits, 5 (101) walks 1, 3, 6, 13, and 13 - 8 gives 5 back.
        std::uint32_t node = 1;
        for (int i = bits - 1; i >= 0; --i)
            node = (node << 1) | std::uint32_t(rc_.bit(m.p[node], (v >> i) & 1));
        return node - (1u << bits);
    }
    std::uint32_t number(NumberModel& m, std::uint32_t v) {
        const std::uint32_t n = tree(m.length, std::uint32_t(bitLength(v)));
        if (n == 0) return 0;
        if (n > 32) {
            fail("a number is longer than 32 bits");
            return 0;
        }
        // The length already tells that the top bit is 1, so it is not sent. For 13 the tree codes
        // 4 and the three bits 101 follow.
        const std::uint32_t top = 1u << (n - 1);
        return top | rc_.direct(v & (top - 1), int(n - 1));
    }
    std::string text(std::string v) {
        const std::uint32_t n = number(lengths_, std::uint32_t(v.size()));
        // Checked before the resize, so a damaged length cannot ask for a huge string.
        if (n > kMostText) {
            fail("a name is too long");
            return {};
        }
        v.resize(n);
        for (char& c : v) c = char(rc_.direct(std::uint8_t(c), 8));
        return v;
    }
    // Each distinct name goes once; later uses give its place in the list.
    std::string name(const std::string& v) {
        auto it = std::find(names_.begin(), names_.end(), v);
        // A place equal to the list's size means a new name, whose text follows. With two names
        // known, 0 and 1 repeat them and 2 brings a third. Decoding, v is empty and the place
        // searched for is ignored.
        const std::uint32_t place = number(places_, std::uint32_t(it - names_.begin()));
        if (place < names_.size()) return names_[place];
        if (place > names_.size()) {
            fail("an event names a name before it is given");
            return {};
        }
        names_.push_back(text(v));
        return names_.back();
    }

    void event(ReplayEvent& e, std::uint32_t& frame, std::uint32_t frames) {
        // Frames are sent as the distance from the event before, so events must be in frame order:
        // an earlier frame would wrap to a huge gap. The recorder's frame count only grows within
        // a tape, which keeps this order.
        const std::uint32_t gap = number(gaps_, e.frame - frame);
        // Added in 64 bits, as a damaged gap could wrap 32. A frame equal to `frames` is allowed:
        // it belongs to events that came after the last frame started.
        if (std::uint64_t(frame) + gap > frames) return fail("an event lies after the last frame");
        frame += gap;
        e.frame = frame;
        const std::uint32_t kind = tree(kinds_, std::uint32_t(e.kind));
        if (kind >= kKinds) return fail("an event is of no known kind");
        e.kind = Kind(kind);
        switch (e.kind) {
            case Kind::Stick:
                // x goes first and is stored, because y may be predicted from it; the decoder
                // needs the new x before it can work out y.
                e.stick.x = axis(0, e.stick.x, 0.0f);
                e.stick.y = axis(1, e.stick.y, e.stick.x);
                break;
            case Kind::Press:
                e.index = number(objects_, e.index);
                e.name = name(e.name);
                break;
            case Kind::Hold:
            case Kind::Release:
                e.name = name(e.name);
                break;
            case Kind::Device:
                e.index = tree(devices_, e.index);
                if (e.index >= kDeviceValues) fail("an event names no known device");
                break;
            default:
                break;
        }
    }

private:
    static constexpr std::uint32_t kMostText = 4096;
    void fail(const std::string& what) {
        // The first failure is kept; later ones usually follow from it.
        if (!error) error = what;
    }
    // The encoder picks the reference that leaves the fewest differing bits.
    float axis(int a, float value, float x) {
        AxisHistory& h = history_[a];
        // x has no circle to lean on, since y is not known yet, so it uses the first two modes and
        // y uses all four.
        const int modes = a == 0 ? CircleAbove : kStickModes;
        // On a tie the earlier mode stays. When decoding, this choice is made from an empty value
        // and the tree below overrides it.
        std::uint32_t best = FromLast;
        for (int m = FromLine; m < modes; ++m)
            if (bitLength(bitsOf(value) ^ bitsOf(reference(h, m, x))) <
                bitLength(bitsOf(value) ^ bitsOf(reference(h, int(best), x))))
                best = std::uint32_t(m);
        const std::uint32_t mode = tree(modes_[a], best);
        // The two-bit tree can yield 2 or 3 for x as well, where they have no meaning.
        if (int(mode) >= modes) {
            fail("a stick is predicted in no known way");
            return 0.0f;
        }
        const float ref = reference(h, int(mode), x);
        // Close floats share sign, exponent and leading digits, so their XOR is a short number,
        // and a perfect guess gives 0. For 0.75 against 0.5 it is 0x00400000. The XOR restores the
        // exact bits, where a difference of floats could round.
        const std::uint32_t diff = number(residues_[a][mode], bitsOf(value) ^ bitsOf(ref));
        const float v = floatOf(bitsOf(ref) ^ diff);
        h.push(v);
        return v;
    }

    RangeCoder& rc_;
    NumberModel gaps_, objects_, places_, lengths_;
    TreeModel<3> kinds_, devices_;
    std::array<TreeModel<2>, 2> modes_;
    std::array<std::array<NumberModel, kStickModes>, 2> residues_;  // [axis][mode]
    std::array<AxisHistory, 2> history_;
    std::vector<std::string> names_;
};

class Writer {
public:
    std::string out;
    void byte(std::uint8_t b) { out.push_back(char(b)); }
    // Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes ac 02.
    void varint(std::uint64_t v) {
        while (v >= 0x80) {
            byte(std::uint8_t(v | 0x80));
            v >>= 7;
        }
        byte(std::uint8_t(v));
    }
    // Folds the sign into the lowest bit so that small negatives stay short: 0, -1, 1, -2 become
    // 0, 1, 2, 3.
    void signedVarint(std::int64_t v) { varint((std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63)); }
    void fixed64(std::uint64_t v) {
        // Lowest byte first, whatever the machine's own byte order.
        for (int i = 0; i < 8; ++i) byte(std::uint8_t(v >> (8 * i)));
    }
    void text(std::string_view s) {
        varint(s.size());
        out.append(s);
    }
};

// Reads a field at a time; the first failure names what it was reading.
class Reader {
public:
    // Keeps a view, not a copy, so the bytes must outlive the reader.
    explicit Reader(std::string_view in) : in_(in) {}
    std::optional<std::string> error;
    bool ok() const { return !error; }
    std::size_t left() const { return in_.size() - at_; }
    std::string_view rest() const { return in_.substr(at_); }
    void fail(const std::string& what) {
        if (!error) error = what;
    }
    std::uint8_t byte(const char* what) {
        // After a failure every read gives 0 and moves nothing, so callers can read several fields
        // and check once.
        if (!ok()) return 0;
        if (at_ >= in_.size()) {
            fail(std::string("the ") + what + " runs past the end of the file");
            return 0;
        }
        return std::uint8_t(in_[at_++]);
    }
    std::uint64_t varint(const char* what) {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64 && ok(); shift += 7) {
            std::uint8_t b = byte(what);
            v |= std::uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        // Reached after ten bytes that all ask for more, or after byte() failed; in that case its
        // message stays.
        fail(std::string("the ") + what + " is not a number");
        return 0;
    }
    std::uint32_t count(const char* what, std::uint64_t most) {
        std::uint64_t v = varint(what);
        if (ok() && v > most)
            fail(std::string("the ") + what + " (" + std::to_string(v) + ") is out of range");
        return ok() ? std::uint32_t(v) : 0;
    }
    std::int64_t signedVarint(const char* what) {
        std::uint64_t v = varint(what);
        // Undoes the folding: 3 is 1 with the sign bit set, and 1 ^ -1 is -2.
        return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
    }
    std::uint64_t fixed64(const char* what) {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t(byte(what)) << (8 * i);
        return v;
    }
    std::string text(const char* what) {
        std::uint64_t n = varint(what);
        // Compared with what is left before anything is copied, so a damaged length cannot reach
        // past the view.
        if (ok() && n > left()) fail(std::string("the ") + what + " runs past the end of the file");
        if (!ok()) return {};
        std::string s(in_.substr(at_, std::size_t(n)));
        at_ += std::size_t(n);
        return s;
    }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

// The body between the header and the checksum.
void writeBody(Writer& w, const Replay& r, std::size_t events) {
    // readBody takes the fields in this same order, and nothing in the bytes marks which is which:
    // a change to one needs the same change in the other.
    w.text(r.scene);
    w.varint(r.match);
    w.fixed64(r.random.state);
    w.fixed64(r.random.inc);
    w.varint(r.random.draws);
    w.varint(r.setup.size());
    for (const auto& [name, value] : r.setup) {
        w.text(name);
        w.text(value);
    }
    w.varint(r.settingsInts.size());
    for (const auto& [key, value] : r.settingsInts) {
        w.text(key);
        w.signedVarint(value);
    }
    w.varint(r.settingsStrings.size());
    for (const auto& [key, value] : r.settingsStrings) {
        w.text(key);
        w.text(value);
    }
    // Goes ahead of the events because their decoder checks every frame number against it.
    w.varint(r.frames);
    // A caller may ask for only the first events; the frame count written is still the whole
    // tape's.
    events = std::min(events, r.events.size());
    w.varint(events);
    RangeCoder rc;
    EventCoder coder(rc);
    std::uint32_t frame = 0;
    for (std::size_t i = 0; i < events; ++i) {
        // A copy, because the coder writes back into the event it is given.
        ReplayEvent e = r.events[i];
        coder.event(e, frame, r.frames);
    }
    rc.finish();
    w.out += rc.out;
}

std::optional<std::string> readBody(Reader& in, Replay& r) {
    r.scene = in.text("scene name");
    r.match = in.count("match number", UINT32_MAX);
    r.random.state = in.fixed64("random state");
    r.random.inc = in.fixed64("random state");
    r.random.draws = in.varint("random draw count");
    if (in.ok() && !(r.random.inc & 1)) in.fail("the random state is not one the game makes");
    // Each entry takes at least two bytes, one length for the name and one for the value, so a
    // count above the bytes left cannot be true.
    const std::uint32_t setup = in.count("setup count", in.left());
    for (std::uint32_t i = 0; i < setup && in.ok(); ++i) {
        std::string name = in.text("setup name");
        std::string value = in.text("setup value");
        r.setup.emplace_back(std::move(name), std::move(value));
    }
    const std::uint32_t ints = in.count("settings count", in.left());
    for (std::uint32_t i = 0; i < ints && in.ok(); ++i) {
        std::string key = in.text("setting's key");
        std::int64_t v = in.signedVarint("setting's value");
        // Checked while still 64 bits wide, before the cast to int could cut it.
        if (in.ok() && (v < INT32_MIN || v > INT32_MAX)) in.fail("the setting " + key + " is out of range");
        r.settingsInts[key] = int(v);
    }
    const std::uint32_t strings = in.count("settings count", in.left());
    for (std::uint32_t i = 0; i < strings && in.ok(); ++i) {
        std::string key = in.text("setting's key");
        r.settingsStrings[key] = in.text("setting's text");
    }
    r.frames = in.count("frame count", UINT32_MAX);
    // Not bounded by the bytes left, as the setup count is: a range coded event can take less than
    // a byte.
    const std::uint32_t events = in.count("event count", UINT32_MAX);
    if (!in.ok()) return in.error;
    RangeCoder rc(in.rest());
    EventCoder coder(rc);
    std::uint32_t frame = 0;
    // Capped at 1,048,576 events, so a damaged count does not reserve huge memory up front; a
    // longer tape just grows the vector.
    r.events.reserve(std::min<std::size_t>(events, 1u << 20));
    for (std::uint32_t i = 0; i < events && !coder.error && !rc.failed(); ++i) {
        ReplayEvent e;
        coder.event(e, frame, r.frames);
        r.events.push_back(std::move(e));
    }
    // Asked first: the zeros read past the end may also have decoded to a bad event, and the
    // missing bytes are the real cause.
    if (rc.failed()) return std::string("the events run past the end of the file");
    if (coder.error) return *coder.error;
    return std::nullopt;
}

}  // namespace

std::string encodeReplay(const Replay& r, std::size_t events) {
    // The body is built apart because its length is written ahead of it.
    Writer body;
    writeBody(body, r, events);
    Writer w;
    w.out.append(kReplayMagic);
    w.varint(r.format);
    w.text(r.build);
    w.varint(body.out.size());
    w.out += body.out;
    // The sum covers everything before it, the magic included, and is worked out before its own
    // eight bytes are appended.
    w.fixed64(fnv1a(w.out));
    return w.out;
}

std::optional<std::string> decodeReplay(std::string_view bytes, Replay& out) {
    return decodeReplay(bytes, out, buildIdentity());
}

// Checks from the outside in: magic, format, build, length, checksum, then the body. `out` is
// assigned only at the end, so a failure leaves it as it was.
std::optional<std::string> decodeReplay(std::string_view bytes, Replay& out, std::string_view build) {
    if (!bytes.starts_with(kReplayMagic)) return "this is not a replay file";
    Reader in(bytes.substr(kReplayMagic.size()));
    Replay r;
    // Judged before the fields after it are read, since another format may lay them out
    // differently.
    r.format = std::uint32_t(in.varint("format"));
    if (in.ok() && r.format != kReplayFormat)
        return "the replay is of format " + std::to_string(r.format) + "; this game reads format " +
               std::to_string(kReplayFormat);
    r.build = in.text("build identity");
    if (in.ok() && r.build != build)
        return "the replay was recorded by another version of the game (" + r.build + "; this is " +
               std::string(build) + ")";
    const std::uint64_t length = in.varint("length");
    if (!in.ok()) return "the replay is damaged: " + *in.error;
    // The 8 is the checksum. Too few bytes and too many are told apart, so a file cut short gets
    // its own message.
    if (in.left() < length + 8)
        return "the replay is cut short: " + std::to_string(in.left()) + " of its " +
               std::to_string(length + 8) + " last bytes are there";
    if (in.left() > length + 8) return "the replay is damaged: bytes follow its checksum";
    const std::size_t signedPart = bytes.size() - 8;
    Reader tail(bytes.substr(signedPart));
    if (tail.fixed64("checksum") != fnv1a(bytes.substr(0, signedPart)))
        return "the replay is damaged: its checksum does not match its contents";
    // Ends where the checksum begins, so no field can read into it.
    Reader body(in.rest().substr(0, std::size_t(length)));
    if (auto error = readBody(body, r)) return "the replay is damaged: " + *error;
    out = std::move(r);
    return std::nullopt;
}

std::string base64url(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    // Four characters for three bytes, rounded up: 5 bytes take 22 / 3 = 7. No padding is written.
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t acc = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        // Bits already written stay in acc and fall off the top in time; just the lowest `bits` of
        // them still count.
        acc = (acc << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(acc >> bits) & 63]);
        }
    }
    // The two or four bits left are filled up with zeros below: the single byte 0xff becomes
    // \"_w\".
    if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 63]);
    return out;
}

std::optional<std::string> fromBase64url(std::string_view text) {
    std::string out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v = c >= 'A' && c <= 'Z'   ? c - 'A'
                : c >= 'a' && c <= 'z' ? c - 'a' + 26
                : c >= '0' && c <= '9' ? c - '0' + 52
                : c == '-'             ? 62
                : c == '_'             ? 63
                                       : -1;
        // Refuses the whole text for one foreign character, and that includes '=' padding, spaces
        // and line ends.
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | std::uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((acc >> bits) & 0xff));
        }
    }
    // Fewer than eight bits left over are the encoder's filling and are dropped. An empty text
    // gives an empty string, not a failure.
    return out;
}

// --- Recording ---------------------------------------------------------------------

void ReplayRecorder::sceneBuilding(Engine& engine, const std::string& name) {
    // Another scene stops the recording but leaves the finished tape in place; building the
    // recorded scene again starts a new tape over the old one.
    if (name != scene_) {
        recording_ = false;
        return;
    }
    tape_ = Replay{};
    tape_.build = buildIdentity();
    tape_.scene = name;
    tape_.match = match;
    tape_.random = engine.random().saved();
    if (captureSetup) tape_.setup = captureSetup();
    tape_.settingsInts = engine.settings().intValues();
    tape_.settingsStrings = engine.settings().stringValues();
    // The player's input starts released; its first frame records what it holds.
    stick_ = {0.0f, 0.0f};
    held_.clear();
    device_ = 0;
    recording_ = hasTape_ = true;
}

void ReplayRecorder::add(ReplayEvent e) {
    // The count of frames started is also the number of the next one, so something that happens
    // between two frames is played back before the later one.
    e.frame = tape_.frames;
    tape_.events.push_back(std::move(e));
}

void ReplayRecorder::sample(Engine& engine) {
    const Input& in = engine.input();
    // Compared by bits, so that 0 and -0 count as different and a NaN does not count as a change
    // on every sample.
    if (bitsOf(in.stick.x) != bitsOf(stick_.x) || bitsOf(in.stick.y) != bitsOf(stick_.y)) {
        stick_ = in.stick;
        ReplayEvent e = made(Kind::Stick);
        e.stick = stick_;
        add(std::move(e));
    }
    const std::set<std::string>& held = in.heldControls();
    for (const std::string& h : held_)
        if (!held.count(h)) add(made(Kind::Release, h));
    for (const std::string& h : held)
        if (!held_.count(h)) add(made(Kind::Hold, h));
    held_ = held;
    // Two facts in one number: device 1 mirrored is 3. ReplayPlayer::applyUpTo takes it apart
    // again.
    const std::uint32_t device = std::uint32_t(in.device) * 2 + (in.mirrored ? 1 : 0);
    if (device != device_) {
        device_ = device;
        add(made(Kind::Device, {}, device));
    }
}

void ReplayRecorder::frameStarting(Engine& engine) {
    if (!recording_) return;
    // Must come before the count goes up, so these events carry the number of the frame about to
    // run.
    sample(engine);
    ++tape_.frames;
}

bool ReplayRecorder::pressing(Engine& engine, Button& button) {
    // The answer is true on every path: recording watches presses and never holds one back.
    if (!recording_ || !engine.scene()) return true;
    // What the press may read of the input is recorded before it.
    sample(engine);
    const auto& objects = engine.scene()->objects();
    auto it = std::find(objects.begin(), objects.end(), &button.object());
    if (it == objects.end()) return true;
    // The place in the scene finds the button again at playback; the name and binding prove that
    // it is the same one.
    add(made(Kind::Press, button.object().name + " " + button.binding, std::uint32_t(it - objects.begin())));
    return true;
}

bool ReplayRecorder::focusLost(Engine&) {
    if (recording_) add(made(Kind::FocusLost));
    return true;
}

bool ReplayRecorder::hiding(Engine&) {
    if (recording_) add(made(Kind::Hidden));
    return true;
}

// --- Playback ----------------------------------------------------------------------

void ReplayPlayer::applyStart(Engine& engine) const {
    engine.random().restore(replay_.random);
    engine.input().releaseAll();
}

void ReplayPlayer::applySettings(Engine& engine) const {
    Settings& store = engine.settings();
    Settings::Batch batch(store);
    // Cleared first, so that a setting the tape does not hold cannot leak into the playback.
    store.deleteAll();
    for (const auto& [key, value] : replay_.settingsInts) store.setInt(key, value);
    for (const auto& [key, value] : replay_.settingsStrings) store.setString(key, value);
}

std::optional<std::string> ReplayPlayer::applyUpTo(Engine& engine, std::uint32_t frame) {
    Input& in = engine.input();
    // Brings the engine's input to the state gathered so far. Held names are collected before they
    // are released, so the set is not walked while it changes.
    auto write = [&] {
        in.stick = stick_;
        std::vector<std::string> released;
        for (const std::string& h : in.heldControls())
            if (!held_.count(h)) released.push_back(h);
        for (const std::string& h : released) in.release(h);
        for (const std::string& h : held_) in.hold(h);
        in.device = Input::Device(device_ / 2);
        in.mirrored = device_ % 2 != 0;
    };
    // next_ stays where it stopped, so each event is applied once over the calls, and several
    // events of one frame keep their recorded order.
    for (; next_ < replay_.events.size() && replay_.events[next_].frame <= frame; ++next_) {
        const ReplayEvent& e = replay_.events[next_];
        switch (e.kind) {
            case Kind::Stick:
                stick_ = e.stick;
                break;
            case Kind::Hold:
                held_.insert(e.name);
                break;
            case Kind::Release:
                held_.erase(e.name);
                break;
            case Kind::Device:
                device_ = e.index;
                break;
            case Kind::FocusLost:
                engine.notifyFocusLost();
                break;
            case Kind::Hidden:
                engine.hidden();
                break;
            case Kind::Press: {
                const Scene* scene = engine.scene();
                SceneObject* o =
                    scene && e.index < scene->objects().size() ? scene->objects()[e.index] : nullptr;
                Button* b = o ? o->get<Button>() : nullptr;
                // The place alone could hit another button if the scene was built differently, so
                // the name must match too.
                if (!b || o->name + " " + b->binding != e.name)
                    return "the match went otherwise than recorded: frame " + std::to_string(e.frame) +
                           " presses '" + e.name + "', which is not there";
                // The press may read the stick or held controls, so they are set first, just as
                // the recorder samples before it notes a press.
                write();
                if (onPress) onPress(*b);
                if (!b->press())
                    return "the match went otherwise than recorded: frame " + std::to_string(e.frame) +
                           " presses '" + e.name + "', which takes no press";
                break;
            }
        }
    }
    // Also done when no event was due, so live input cannot stay in place over the recorded state.
    write();
    return std::nullopt;
}

// To be called once ahead of each frame: the player counts frames by these calls, from 0 like the
// recorder.
std::optional<std::string> ReplayPlayer::beforeFrame(Engine& engine) {
    auto error = applyUpTo(engine, frame_);
    ++frame_;
    return error;
}

// Applies what was stamped with the full frame count: events that came after the last recorded
// frame had started, which beforeFrame has not reached.
std::optional<std::string> ReplayPlayer::finish(Engine& engine) { return applyUpTo(engine, replay_.frames); }

}  // namespace platform
