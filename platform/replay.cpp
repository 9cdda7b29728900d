#include "platform/replay.h"

#include <algorithm>
#include <array>
#include <bit>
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

// Event codes: a stick change is 0x80 + x * 10 + y, each axis coded as
// mode * 5 + bytes (mode 0: against the last value, 1: against the line
// through the last two; bytes: how many low bytes of the XOR follow).
constexpr std::uint8_t kStickBase = 0x80;
constexpr std::uint8_t kStickCodes = 100;
// clang-format off
constexpr struct { Kind kind; std::uint8_t code; } kCodes[] = {
    {Kind::Press,     0x01},
    {Kind::Hold,      0x02},
    {Kind::Release,   0x03},
    {Kind::Device,    0x04},
    {Kind::FocusLost, 0x05},
    {Kind::Hidden,    0x06},
};
// clang-format on
// Device and layout: Keys, Touch, Gamepad, each plain or mirrored.
constexpr std::uint32_t kDeviceValues = 6;

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }
float floatOf(std::uint32_t b) { return std::bit_cast<float>(b); }

// The two references an axis is coded against.
struct AxisHistory {
    float last = 0.0f, before = 0.0f;
    float reference(int mode) const { return mode == 0 ? last : 2.0f * last - before; }
    void push(float v) {
        before = last;
        last = v;
    }
};

ReplayEvent made(Kind kind, std::string name = {}, std::uint32_t index = 0) {
    ReplayEvent e;
    e.kind = kind;
    e.name = std::move(name);
    e.index = index;
    return e;
}

int bytesFor(std::uint32_t x) { return x == 0 ? 0 : 4 - std::countl_zero(x) / 8; }

class Writer {
public:
    std::string out;
    void byte(std::uint8_t b) { out.push_back(char(b)); }
    void varint(std::uint64_t v) {
        while (v >= 0x80) {
            byte(std::uint8_t(v | 0x80));
            v >>= 7;
        }
        byte(std::uint8_t(v));
    }
    void signedVarint(std::int64_t v) { varint((std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63)); }
    void fixed64(std::uint64_t v) {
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
    explicit Reader(std::string_view in) : in_(in) {}
    std::optional<std::string> error;
    bool ok() const { return !error; }
    std::size_t left() const { return in_.size() - at_; }
    std::string_view rest() const { return in_.substr(at_); }
    void fail(const std::string& what) {
        if (!error) error = what;
    }
    std::uint8_t byte(const char* what) {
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
        return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
    }
    std::uint64_t fixed64(const char* what) {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t(byte(what)) << (8 * i);
        return v;
    }
    std::string text(const char* what) {
        std::uint64_t n = varint(what);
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
void writeBody(Writer& w, const Replay& r) {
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
    w.varint(r.frames);
    w.varint(r.events.size());
    std::vector<std::string> names;  // each name once; later uses give its place
    auto name = [&](const std::string& n) {
        auto it = std::find(names.begin(), names.end(), n);
        w.varint(std::size_t(it - names.begin()));
        if (it == names.end()) {
            w.text(n);
            names.push_back(n);
        }
    };
    AxisHistory x, y;
    std::uint32_t frame = 0;
    for (const ReplayEvent& e : r.events) {
        w.varint(e.frame - frame);
        frame = e.frame;
        if (e.kind == Kind::Stick) {
            std::array<std::uint32_t, 2> low{};
            int codes[2];
            AxisHistory* axes[2] = {&x, &y};
            const float values[2] = {e.stick.x, e.stick.y};
            for (int a = 0; a < 2; ++a) {
                int best = -1;
                for (int mode = 0; mode < 2; ++mode) {
                    std::uint32_t diff = bitsOf(values[a]) ^ bitsOf(axes[a]->reference(mode));
                    if (best < 0 || bytesFor(diff) < best % 5) {
                        best = mode * 5 + bytesFor(diff);
                        low[a] = diff;
                    }
                }
                codes[a] = best;
                axes[a]->push(values[a]);
            }
            w.byte(std::uint8_t(kStickBase + codes[0] * 10 + codes[1]));
            for (int a = 0; a < 2; ++a)
                for (int i = 0; i < codes[a] % 5; ++i) w.byte(std::uint8_t(low[a] >> (8 * i)));
            continue;
        }
        for (const auto& c : kCodes)
            if (c.kind == e.kind) w.byte(c.code);
        switch (e.kind) {
            case Kind::Press:
                w.varint(e.index);
                name(e.name);
                break;
            case Kind::Hold:
            case Kind::Release:
                name(e.name);
                break;
            case Kind::Device:
                w.varint(e.index);
                break;
            default:
                break;
        }
    }
}

std::optional<std::string> readBody(Reader& in, Replay& r) {
    r.scene = in.text("scene name");
    r.match = in.count("match number", UINT32_MAX);
    r.random.state = in.fixed64("random state");
    r.random.inc = in.fixed64("random state");
    r.random.draws = in.varint("random draw count");
    if (in.ok() && !(r.random.inc & 1)) in.fail("the random state is not one the game makes");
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
        if (in.ok() && (v < INT32_MIN || v > INT32_MAX)) in.fail("the setting " + key + " is out of range");
        r.settingsInts[key] = int(v);
    }
    const std::uint32_t strings = in.count("settings count", in.left());
    for (std::uint32_t i = 0; i < strings && in.ok(); ++i) {
        std::string key = in.text("setting's key");
        r.settingsStrings[key] = in.text("setting's text");
    }
    r.frames = in.count("frame count", UINT32_MAX);
    const std::uint32_t events = in.count("event count", in.left());
    std::vector<std::string> names;
    auto name = [&]() -> std::string {
        std::uint32_t i = in.count("name's place", names.size());
        if (in.ok() && i == names.size()) names.push_back(in.text("name"));
        return in.ok() ? names[i] : std::string();
    };
    AxisHistory x, y;
    std::uint64_t frame = 0;
    for (std::uint32_t i = 0; i < events && in.ok(); ++i) {
        frame += in.varint("event's frame");
        if (in.ok() && frame > r.frames)
            in.fail("event " + std::to_string(i + 1) + " lies after the last frame");
        ReplayEvent e;
        e.frame = std::uint32_t(frame);
        const std::uint8_t code = in.byte("event");
        if (!in.ok()) break;
        if (code >= kStickBase && code < kStickBase + kStickCodes) {
            e.kind = Kind::Stick;
            const int codes[2] = {(code - kStickBase) / 10, (code - kStickBase) % 10};
            AxisHistory* axes[2] = {&x, &y};
            float values[2];
            for (int a = 0; a < 2; ++a) {
                std::uint32_t low = 0;
                for (int b = 0; b < codes[a] % 5; ++b) low |= std::uint32_t(in.byte("stick")) << (8 * b);
                values[a] = floatOf(bitsOf(axes[a]->reference(codes[a] / 5)) ^ low);
                axes[a]->push(values[a]);
            }
            e.stick = {values[0], values[1]};
            r.events.push_back(e);
            continue;
        }
        const auto* c =
            std::find_if(std::begin(kCodes), std::end(kCodes), [&](const auto& k) { return k.code == code; });
        if (c == std::end(kCodes)) {
            in.fail("event " + std::to_string(i + 1) + " is of no known kind");
            break;
        }
        e.kind = c->kind;
        switch (e.kind) {
            case Kind::Press:
                e.index = in.count("control's place", UINT32_MAX);
                e.name = name();
                break;
            case Kind::Hold:
            case Kind::Release:
                e.name = name();
                break;
            case Kind::Device:
                e.index = in.count("device", kDeviceValues - 1);
                break;
            default:
                break;
        }
        r.events.push_back(std::move(e));
    }
    if (in.ok() && in.left() > 0) in.fail("bytes follow the last event");
    return in.error;
}

}  // namespace

std::string encodeReplay(const Replay& r) {
    Writer body;
    writeBody(body, r);
    Writer w;
    w.out.append(kReplayMagic);
    w.varint(r.format);
    w.text(r.build);
    w.varint(body.out.size());
    w.out += body.out;
    w.fixed64(fnv1a(w.out));
    return w.out;
}

std::optional<std::string> decodeReplay(std::string_view bytes, Replay& out) {
    return decodeReplay(bytes, out, buildIdentity());
}

std::optional<std::string> decodeReplay(std::string_view bytes, Replay& out, std::string_view build) {
    if (!bytes.starts_with(kReplayMagic)) return "this is not a replay file";
    Reader in(bytes.substr(kReplayMagic.size()));
    Replay r;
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
    if (in.left() < length + 8)
        return "the replay is cut short: " + std::to_string(in.left()) + " of its " +
               std::to_string(length + 8) + " last bytes are there";
    if (in.left() > length + 8) return "the replay is damaged: bytes follow its checksum";
    const std::size_t signedPart = bytes.size() - 8;
    Reader tail(bytes.substr(signedPart));
    if (tail.fixed64("checksum") != fnv1a(bytes.substr(0, signedPart)))
        return "the replay is damaged: its checksum does not match its contents";
    Reader body(in.rest().substr(0, std::size_t(length)));
    if (auto error = readBody(body, r)) return "the replay is damaged: " + *error;
    out = std::move(r);
    return std::nullopt;
}

std::string base64url(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t acc = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        acc = (acc << 8) | c;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(acc >> bits) & 63]);
        }
    }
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
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | std::uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char((acc >> bits) & 0xff));
        }
    }
    return out;
}

// --- Recording ---------------------------------------------------------------------

void ReplayRecorder::sceneBuilding(Engine& engine, const std::string& name) {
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
    e.frame = tape_.frames;
    tape_.events.push_back(std::move(e));
}

void ReplayRecorder::sample(Engine& engine) {
    const Input& in = engine.input();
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
    const std::uint32_t device = std::uint32_t(in.device) * 2 + (in.mirrored ? 1 : 0);
    if (device != device_) {
        device_ = device;
        add(made(Kind::Device, {}, device));
    }
}

void ReplayRecorder::frameStarting(Engine& engine) {
    if (!recording_) return;
    sample(engine);
    ++tape_.frames;
}

void ReplayRecorder::pressing(Engine& engine, Button& button) {
    if (!recording_ || !engine.scene()) return;
    // What the press may read of the input is recorded before it.
    sample(engine);
    const auto& objects = engine.scene()->objects();
    auto it = std::find(objects.begin(), objects.end(), &button.object());
    if (it == objects.end()) return;
    add(made(Kind::Press, button.object().name + " " + button.binding, std::uint32_t(it - objects.begin())));
}

void ReplayRecorder::focusLost(Engine&) {
    if (recording_) add(made(Kind::FocusLost));
}

void ReplayRecorder::hiding(Engine&) {
    if (recording_) add(made(Kind::Hidden));
}

// --- Playback ----------------------------------------------------------------------

void ReplayPlayer::applyStart(Engine& engine, bool settings) const {
    engine.random().restore(replay_.random);
    engine.input().releaseAll();
    if (!settings) return;
    Settings& store = engine.settings();
    Settings::Batch batch(store);
    store.deleteAll();
    for (const auto& [key, value] : replay_.settingsInts) store.setInt(key, value);
    for (const auto& [key, value] : replay_.settingsStrings) store.setString(key, value);
}

std::optional<std::string> ReplayPlayer::applyUpTo(Engine& engine, std::uint32_t frame) {
    Input& in = engine.input();
    for (; next_ < replay_.events.size() && replay_.events[next_].frame <= frame; ++next_) {
        const ReplayEvent& e = replay_.events[next_];
        switch (e.kind) {
            case Kind::Stick:
                in.stick = e.stick;
                break;
            case Kind::Hold:
                in.hold(e.name);
                break;
            case Kind::Release:
                in.release(e.name);
                break;
            case Kind::Device:
                in.device = Input::Device(e.index / 2);
                in.mirrored = e.index % 2 != 0;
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
                if (!b || o->name + " " + b->binding != e.name)
                    return "the match went otherwise than recorded: frame " + std::to_string(e.frame) +
                           " presses '" + e.name + "', which is not there";
                if (onPress) onPress(*b);
                if (!b->press())
                    return "the match went otherwise than recorded: frame " + std::to_string(e.frame) +
                           " presses '" + e.name + "', which takes no press";
                break;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReplayPlayer::beforeFrame(Engine& engine) {
    auto error = applyUpTo(engine, frame_);
    ++frame_;
    return error;
}

std::optional<std::string> ReplayPlayer::finish(Engine& engine) { return applyUpTo(engine, replay_.frames); }

}  // namespace platform
