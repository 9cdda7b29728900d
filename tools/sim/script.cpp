/*
 * Turns the text of a script into a list of commands and plays them in order against an engine.
 * Each line that is neither blank nor a comment is split into typed tokens, and the tokens become
 * one Command; a fault on the way is thrown as Malformed, which parseScript turns into a
 * ParseError with the line number. Parsing finishes before ScriptRunner changes anything, so
 * execution can rely on the value counts and types already checked. Commands then run until one
 * returns a nonzero status, which becomes the exit status. An expectation reads a field and judges
 * it through a three-way comparison.
 */
#include "tools/sim/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include "platform/detmath.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "state/globalScript.h"
#include "tools/sim/state_access.h"

using platform::Value;

namespace gridiron::sim {

namespace {

// --- Words and values -----------------------------------------------------

enum class TokenKind { Word, Number, Bool, String, Absent };

// The kind decides where a token may stand, since a String and a Word can hold the same text: a
// quoted "scene" is refused as a command. For numbers, text keeps the spelling for error messages
// while value holds the result.
struct Token {
    TokenKind kind = TokenKind::Word;
    std::string text;  // as written (strings: unescaped)
    Value value;
};

struct Malformed {
    std::string reason;
};

// Ten minutes of game time: a longer step is a typing mistake, and would hold
// the runner for hours.
constexpr long kMaxFrames = 36000;

// Scripts are short texts; anything larger (or endless, like /dev/zero) is not one.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

// The cast matters where char is signed: passing std::isspace a negative value, as a byte above
// 0x7F would be, is undefined behaviour.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Each byte that is not part of a well-formed UTF-8 sequence becomes U+FFFD,
// so a text set from a script can always be printed as JSON.
std::string validUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto byte = [&](std::size_t at) { return static_cast<unsigned char>(s[at]); };
        unsigned char b = byte(i);
        std::size_t len = 0;  // 0: a byte no sequence starts with
        // The lead byte fixes the length. 0xC0 and 0xC1 could only begin overlong forms, and 0xF5
        // and above would pass U+10FFFF, so they keep length 0, as do stray continuation bytes.
        if (b < 0x80)
            len = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            len = 2;
        else if (b >= 0xE0 && b <= 0xEF)
            len = 3;
        else if (b >= 0xF0 && b <= 0xF4)
            len = 4;
        bool ok = len > 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            unsigned char c = byte(i + k);
            // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
            unsigned char lo = 0x80, hi = 0xBF;
            if (k == 1 && b == 0xE0) lo = 0xA0;
            if (k == 1 && b == 0xED) hi = 0x9F;
            if (k == 1 && b == 0xF0) lo = 0x90;
            if (k == 1 && b == 0xF4) hi = 0x8F;
            ok = c >= lo && c <= hi;
        }
        if (ok) {
            out.append(s, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Advances one byte, not len, so the bytes after a bad lead are examined themselves:
            // 0xC3 0x28 becomes U+FFFD and '(', and a trailing 0xE2 0x82 becomes two U+FFFD.
            ++i;
        }
    }
    return out;
}

// Rebuilds the value recursively, repairing strings and object keys at each depth. Keys that
// differ only in their invalid bytes become the same key, and the one visited last stays.
template <class Json>
Json validUtf8Json(const Json& j) {
    if (j.is_string()) return validUtf8(j.template get<std::string>());
    if (j.is_array()) {
        Json out = Json::array();
        for (const auto& e : j) out.push_back(validUtf8Json(e));
        return out;
    }
    if (j.is_object()) {
        Json out = Json::object();
        for (auto it = j.begin(); it != j.end(); ++it) out[validUtf8(it.key())] = validUtf8Json(it.value());
        return out;
    }
    return j;
}

// Repairs a string and passes other types through. execute applies it to both values of a failed
// expect for the message, while the comparison itself sees the raw bytes.
platform::Value validUtf8(const platform::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return validUtf8(*s);
    return v;
}

// Decides a bare word's kind. Once a digit or dot follows the optional sign, the word must parse
// completely as a number: 'left', '-' and 'nan' stay words, while '5x' throws instead of passing
// as a name.
Token classify(const std::string& word) {
    Token t{TokenKind::Word, word, {}};
    if (word == "true" || word == "false") {
        t.kind = TokenKind::Bool;
        t.value = word == "true";
        return t;
    }
    if (word == "absent") {
        t.kind = TokenKind::Absent;
        return t;
    }
    const char* b = word.data();
    const char* e = b + word.size();
    const char* digits = (b != e && (*b == '-' || *b == '+')) ? b + 1 : b;
    if (digits == e || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.')) return t;
    // std::from_chars accepts a minus sign but not a plus, so '+5' is read from the 5. '+-5' does
    // not get this far, because its second character is neither digit nor dot.
    if (*b == '+') ++b;
    int i = 0;
    // The int must use up the whole word, so '3' is an int and '3.0' a float, which intArg
    // refuses. A whole number too big for an int, such as 2147483648, also falls through to float.
    if (auto r = std::from_chars(b, e, i); r.ec == std::errc() && r.ptr == e) {
        t.kind = TokenKind::Number;
        t.value = i;
        return t;
    }
    float f = 0.0f;
    if (auto r = platform::parseDecimal(b, e, f); r.ec == std::errc() && r.ptr == e && std::isfinite(f)) {
        // A whole number below an int's range must stay below it as a float:
        // -2147483649 rounds to -2^31, which an int field would take.
        double d = 0.0;
        platform::parseDecimal(b, e, d);
        // '-2147483649' is exact as a double but becomes -2147483648 as a float. nextafter moves
        // it one step down, to -2147483904, so it still lies outside the int range. The float
        // alone could not tell this case from a plain '-2147483648.0', hence the second parse.
        if (d < -2147483648.0 && dmath::floor(d) == d && f == -2147483648.0f)
            f = std::nextafter(f, -std::numeric_limits<float>::infinity());
        t.kind = TokenKind::Number;
        t.value = f;
        return t;
    }
    throw Malformed{"'" + word + "' is not a number"};
}

std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> out;
    std::size_t i = 0;
    auto space = [&](std::size_t at) { return at >= line.size() || isSpace(line[at]); };
    while (i < line.size()) {
        if (space(i)) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            std::string s;
            ++i;
            for (;;) {
                if (i >= line.size()) throw Malformed{"unterminated string"};
                char c = line[i++];
                if (c == '"') break;
                if (c != '\\') {
                    s += c;
                    continue;
                }
                // A backslash at the very end of the line has no character after it to read, so it
                // is reported like a missing closing quote.
                if (i >= line.size()) throw Malformed{"unterminated string"};
                char esc = line[i++];
                switch (esc) {
                    case '"':
                        s += '"';
                        break;
                    case '\\':
                        s += '\\';
                        break;
                    case 'n':
                        s += '\n';
                        break;
                    case 't':
                        s += '\t';
                        break;
                    case 'r':
                        s += '\r';
                        break;
                    default:
                        throw Malformed{std::string("unknown escape \\") + esc + " in a string"};
                }
            }
            // The index now stands just past the closing quote. Without this test, "ab"cd would
            // split into a string and a word.
            if (!space(i)) throw Malformed{"a string must be followed by a space"};
            out.push_back({TokenKind::String, s, Value(s)});
            continue;
        }
        std::size_t from = i;
        while (!space(i)) {
            if (line[i] == '"') throw Malformed{"a quote inside a word"};
            ++i;
        }
        out.push_back(classify(line.substr(from, i - from)));
    }
    return out;
}

bool isValue(const Token& t) { return t.kind != TokenKind::Word; }

// A PATH or an OBJ.OP: a bare word with a dot in it and no empty part.
const std::string& dotted(const Token& t, const char* what) {
    const std::string& s = t.text;
    // The dot search comes first: once it succeeds the text is not empty, so front() and back()
    // are valid. 'a.b' passes; 'a', 'a.' and 'a..b' do not.
    bool ok = t.kind == TokenKind::Word && s.find('.') != std::string::npos && s.front() != '.' &&
              s.back() != '.' && s.find("..") == std::string::npos;
    if (!ok) throw Malformed{"'" + s + "' is not " + what};
    return s;
}

// Quoting lets a name contain spaces or look like a number or keyword: hold 2 is refused, hold "2"
// is accepted.
const std::string& nameArg(const Token& t, const char* what) {
    if (t.kind != TokenKind::Word && t.kind != TokenKind::String)
        throw Malformed{std::string(what) + " must be a word or a double-quoted string"};
    return t.text;
}

// One value, or three numbers as a vector (positions).
std::vector<Value> valueArg(const std::vector<Token>& toks, std::size_t from) {
    std::size_t n = toks.size() - from;
    // Three tokens make a vector only if they are all numbers; '1 2 true' falls to the count error
    // below. The result has one element either way, which is why execute can read values[0].
    if (n == 3 && std::all_of(toks.begin() + from, toks.end(),
                              [](const Token& t) { return t.kind == TokenKind::Number; })) {
        glm::vec3 v;
        for (int i = 0; i < 3; ++i) {
            const Value& x = toks[from + i].value;
            v[i] = std::holds_alternative<int>(x) ? float(std::get<int>(x)) : std::get<float>(x);
        }
        return {v};
    }
    if (n != 1) throw Malformed{"expected one value (or three numbers), got " + std::to_string(n)};
    const Token& t = toks[from];
    if (!isValue(t))
        throw Malformed{"'" + t.text +
                        "' is not a value (numbers, true/false, absent or double-quoted strings)"};
    return {t.value};
}

// Returns float even for an int token, which fixes the type stored in the Command: the Stick case
// in execute reads it with std::get<float>, which would throw on an int.
float numberArg(const Token& t) {
    if (t.kind != TokenKind::Number) throw Malformed{"'" + t.text + "' is not a number"};
    return std::holds_alternative<int>(t.value) ? float(std::get<int>(t.value)) : std::get<float>(t.value);
}

int intArg(const Token& t) {
    // Tested first so that 3000000000, which classify kept as a float, gets the message about the
    // int range instead of being called not whole.
    if (t.kind == TokenKind::Number && platform::wholeOutsideInt(t.value))
        throw Malformed{"'" + t.text + "' is not a whole number an int can hold (-2147483648 to 2147483647)"};
    if (t.kind != TokenKind::Number || !std::holds_alternative<int>(t.value))
        throw Malformed{"'" + t.text + "' is not a whole number"};
    return std::get<int>(t.value);
}

// Counts the arguments without the verb; both limits are inclusive. toks must hold at least the
// verb, or the subtraction would wrap.
void count(const std::vector<Token>& toks, std::size_t min, std::size_t max, const char* usage) {
    std::size_t n = toks.size() - 1;
    if (n < min || n > max) throw Malformed{std::string("usage: ") + usage};
}

// Checks the shape of one line and builds its Command, leaving unused fields at their defaults.
// execute relies on what is settled here: one value for set and expect, two floats for stick, a
// frame count from 0 to kMaxFrames. Whether a scene, object or field exists is not checked until
// the command runs. toks must not be empty.
Command parseLine(const std::vector<Token>& toks) {
    const std::string& verb = toks[0].text;
    Command c;
    if (toks[0].kind != TokenKind::Word) throw Malformed{"a line must start with a command"};
    if (verb == "scene") {
        count(toks, 1, 1, "scene NAME");
        c.verb = Verb::Scene;
        c.name = nameArg(toks[1], "the scene name");
    } else if (verb == "call") {
        if (toks.size() < 2) throw Malformed{"usage: call OBJ.OP [ARG ...]"};
        c.verb = Verb::Call;
        c.name = dotted(toks[1], "OBJ.OP");
        for (std::size_t i = 2; i < toks.size(); ++i) {
            if (!isValue(toks[i]))
                throw Malformed{"argument '" + toks[i].text +
                                "' is not a number, true/false, absent or a double-quoted string"};
            c.values.push_back(toks[i].value);
        }
    } else if (verb == "set") {
        if (toks.size() < 3) throw Malformed{"usage: set PATH VALUE"};
        c.verb = Verb::Set;
        c.name = dotted(toks[1], "a PATH");
        c.values = valueArg(toks, 2);
    } else if (verb == "stick") {
        count(toks, 2, 2, "stick X Y");
        c.verb = Verb::Stick;
        c.values = {numberArg(toks[1]), numberArg(toks[2])};
    } else if (verb == "hold" || verb == "release") {
        count(toks, 1, 1, verb == "hold" ? "hold NAME" : "release NAME");
        c.verb = verb == "hold" ? Verb::Hold : Verb::Release;
        c.name = nameArg(toks[1], "the control name");
    } else if (verb == "frames") {
        count(toks, 1, 1, "frames N");
        c.verb = Verb::Frames;
        c.frames = intArg(toks[1]);
        if (c.frames < 0) throw Malformed{"frames takes a count of 0 or more"};
        if (c.frames > kMaxFrames) throw Malformed{"frames takes at most " + std::to_string(kMaxFrames)};
    } else if (verb == "seconds") {
        count(toks, 1, 1, "seconds S");
        c.verb = Verb::Seconds;
        float s = numberArg(toks[1]);
        if (s < 0.0f) throw Malformed{"seconds takes a duration of 0 or more"};
        // Bounded before rounding: a long cannot hold every float's frame count.
        double frames = dmath::round(double(s) * 60.0);
        // At 60 frames a second, 2.5 seconds gives 150 frames and 600 seconds exactly the 36000
        // allowed. The result goes in the same field as for frames, so execute runs both with one
        // loop.
        if (frames > double(kMaxFrames))
            throw Malformed{"seconds takes at most " + std::to_string(kMaxFrames / 60) + " (" +
                            std::to_string(kMaxFrames) + " frames)"};
        c.frames = static_cast<long>(frames);
    } else if (verb == "draws") {
        if (toks.size() < 2) throw Malformed{"usage: draws N1 N2 ..."};
        c.verb = Verb::Draws;
        for (std::size_t i = 1; i < toks.size(); ++i) c.draws.push_back(intArg(toks[i]));
    } else if (verb == "dump") {
        count(toks, 0, 1, "dump [OBJ]");
        c.verb = Verb::Dump;
        if (toks.size() == 2) c.name = nameArg(toks[1], "the object name");
    } else if (verb == "expect") {
        if (toks.size() < 4) throw Malformed{"usage: expect PATH OP VALUE"};
        c.verb = Verb::Expect;
        c.name = dotted(toks[1], "a PATH");
        static const std::pair<const char*, Compare> ops[] = {{"==", Compare::Eq}, {"!=", Compare::Ne},
                                                              {"<", Compare::Lt},  {"<=", Compare::Le},
                                                              {">", Compare::Gt},  {">=", Compare::Ge}};
        auto op = std::find_if(std::begin(ops), std::end(ops), [&](auto& o) {
            return toks[2].kind == TokenKind::Word && toks[2].text == o.first;
        });
        if (op == std::end(ops)) throw Malformed{"'" + toks[2].text + "' is not one of == != < <= > >="};
        c.compare = op->second;
        c.values = valueArg(toks, 3);
        // Vectors, booleans and absent have no order: for them order() returns 1 on a mismatch,
        // which means no more than "different". Refusing < and > here keeps that 1 from being read
        // as "greater".
        bool ordered = c.compare != Compare::Eq && c.compare != Compare::Ne;
        const Value& v = c.values[0];
        if (ordered && !std::holds_alternative<int>(v) && !std::holds_alternative<float>(v) &&
            !std::holds_alternative<std::string>(v))
            throw Malformed{"only numbers and strings can be ordered"};
    } else {
        throw Malformed{"unknown command '" + verb + "'"};
    }
    return c;
}

// --- Expectations -----------------------------------------------------------

const char* compareText(Compare c) {
    switch (c) {
        case Compare::Eq:
            return "==";
        case Compare::Ne:
            return "!=";
        case Compare::Lt:
            return "<";
        case Compare::Le:
            return "<=";
        case Compare::Gt:
            return ">";
        case Compare::Ge:
            return ">=";
    }
    return "?";
}

// -1, 0, 1, or nullopt when the two cannot be compared.
std::optional<int> order(const Value& actual, const Value& expected) {
    // Booleans count as 1 and 0 when a number is expected, so a true field satisfies == 1. The
    // reverse fails: an int field cannot be compared with an expected true.
    auto num = [](const Value& v) -> std::optional<double> {
        if (auto* i = std::get_if<int>(&v)) return *i;
        if (auto* f = std::get_if<float>(&v)) return *f;
        if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
        return std::nullopt;
    };
    if (std::holds_alternative<int>(expected) || std::holds_alternative<float>(expected)) {
        auto a = num(actual), e = num(expected);
        // A NaN would fail both tests below and come out as greater, so it is made incomparable
        // instead.
        if (!a || std::isnan(*a)) return std::nullopt;
        // The tolerance shapes the strict comparisons too: 9.9995 against 10 counts as equal, so <
        // fails and <= holds.
        if (std::fabs(*a - *e) <= 0.001) return 0;
        return *a < *e ? -1 : 1;
    }
    if (auto* ev = std::get_if<glm::vec3>(&expected)) {
        auto* av = std::get_if<glm::vec3>(&actual);
        if (!av) return std::nullopt;
        // The negated <= makes a NaN coordinate count as different.
        for (int i = 0; i < 3; ++i)
            if (!(std::fabs((*av)[i] - (*ev)[i]) <= 0.001f)) return 1;
        return 0;
    }
    if (auto* es = std::get_if<std::string>(&expected)) {
        auto* as = std::get_if<std::string>(&actual);
        if (!as) return std::nullopt;
        // Text order, not numeric: "9" is greater than "10".
        int c = as->compare(*es);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (auto* eb = std::get_if<bool>(&expected)) {
        auto* ab = std::get_if<bool>(&actual);
        if (!ab) return std::nullopt;
        return *ab == *eb ? 0 : 1;
    }
    // absent
    return std::holds_alternative<std::monostate>(actual) ? 0 : 1;
}

bool holds(const Value& actual, Compare c, const Value& expected) {
    std::optional<int> o = order(actual, expected);
    // Values that cannot be compared satisfy != alone: a number field is != "x", yet neither < nor
    // >= it.
    if (!o) return c == Compare::Ne;
    switch (c) {
        case Compare::Eq:
            return *o == 0;
        case Compare::Ne:
            return *o != 0;
        case Compare::Lt:
            return *o < 0;
        case Compare::Le:
            return *o <= 0;
        case Compare::Gt:
            return *o > 0;
        case Compare::Ge:
            return *o >= 0;
    }
    return false;
}

}  // namespace

// Yields either the full command list or an error with an empty list, so a caller cannot run the
// lines before a fault. Blank and comment lines are counted too, which keeps reported numbers in
// step with the text.
ParsedScript parseScript(const std::string& text) {
    ParsedScript out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    long frames = 0;  // the script's total so far, each step at most kMaxFrames
    while (std::getline(in, line)) {
        ++number;
        // Blank means what the tokenizer takes for space (vertical tabs, form
        // feeds and carriage returns too), so no line reaches the parser empty.
        auto first = std::find_if_not(line.begin(), line.end(), isSpace);
        // A # starts a comment only as the first non-space character; 'frames 5 # wait' fails the
        // argument count.
        if (first == line.end() || *first == '#') continue;
        try {
            Command c = parseLine(tokenize(line));
            c.line = number;
            frames += c.frames;
            // Tested after each addition, so the sum cannot grow far past the limit. With steps of
            // 36000, 55 reach 1980000 and pass; the 56th makes 2016000 and is refused at its own
            // line.
            if (frames > kMaxScriptFrames)
                throw Malformed{"the script's frames add up to more than " +
                                std::to_string(kMaxScriptFrames) + ", a script's budget"};
            out.commands.push_back(std::move(c));
        } catch (const Malformed& m) {
            out.error = ParseError{number, m.reason};
            out.commands.clear();
            return out;
        }
    }
    return out;
}

int ScriptRunner::run(const std::string& text, const std::string& sourceName) {
    ParsedScript parsed = parseScript(text);
    if (parsed.error) {
        err_ << sourceName << ":" << parsed.error->line << ": malformed: " << parsed.error->reason << "\n";
        return 2;
    }
    globalScript::restoreStartValues();
    for (const Command& c : parsed.commands)
        if (int status = execute(c, sourceName)) return status;
    // Reached once the commands have all succeeded. Leftover forced draws mean fewer were taken
    // than the script queued, but this stays a note: the status is still 0.
    if (std::size_t left = engine_.random().forcedPending())
        err_ << sourceName << ": note: " << left << " forced draw(s) were never taken\n";
    return 0;
}

// Runs one parsed command without checking again what parseLine settled. Nothing is rolled back on
// failure, so the effects of earlier commands stay in the engine.
int ScriptRunner::execute(const Command& c, const std::string& source) {
    StateAccess state(engine_);
    auto fail = [&](const std::string& message, int status = 1) {
        err_ << source << ":" << c.line << ": " << message << "\n";
        return status;
    };
    try {
        switch (c.verb) {
            case Verb::Scene:
                // The parser does not know the scene names, so an unknown one is a runtime failure
                // with status 1, not a malformed script.
                if (!engine_.hasScene(c.name)) return fail("unknown scene '" + c.name + "'");
                engine_.loadSceneNow(c.name);
                break;
            case Verb::Call:
                state.call(c.name, c.values);
                break;
            case Verb::Set:
                state.write(c.name, c.values[0]);
                break;
            case Verb::Stick: {
                // Out-of-range input is limited, not refused: stick 2 -0.5 steers (1, -0.5).
                auto clamp = [](const Value& v) { return std::clamp(std::get<float>(v), -1.0f, 1.0f); };
                engine_.input().stick = {clamp(c.values[0]), clamp(c.values[1])};
                break;
            }
            case Verb::Hold:
                engine_.input().hold(c.name);
                break;
            case Verb::Release:
                engine_.input().release(c.name);
                break;
            case Verb::Frames:
            case Verb::Seconds:
                for (long i = 0; i < c.frames; ++i) engine_.stepFrame();
                break;
            case Verb::Draws:
                for (int d : c.draws) engine_.random().force(d);
                break;
            case Verb::Dump:
                out_ << validUtf8Json(c.name.empty() ? state.dump() : state.dumpOne(c.name)).dump() << "\n";
                out_.flush();
                break;
            case Verb::Expect: {
                Value actual = state.read(c.name);
                const Value& expected = c.values[0];
                if (!holds(actual, c.compare, expected))
                    return fail("expect failed: " + c.name + " " + compareText(c.compare) + " " +
                                formatValue(validUtf8(expected)) + ", actual " +
                                formatValue(validUtf8(actual)));
                break;
            }
        }
    } catch (const RangeError& e) {
        // Handlers are tried in order, so the specific types must stay above std::exception. A
        // range error gives status 2 because the script's own number is at fault, though that
        // shows only when the line runs.
        return fail(std::string("malformed: ") + e.what(), 2);
    } catch (const platform::ForcedDrawError& e) {
        return fail(std::string("forced draw rejected: ") + e.what());
    } catch (const platform::CallError& e) {
        return fail(std::string("call failed: ") + e.what());
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return 0;
}

int runScriptFile(platform::Engine& engine, const std::string& path, std::ostream& out, std::ostream& err) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Asked before opening, since opening a pipe can block and a device may have no end. The
    // error_code overload reports a failure without throwing.
    fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) {
        err << path << ": " << (fs::exists(status) ? "not a regular file" : "cannot read the script") << "\n";
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << path << ": cannot read the script\n";
        return 2;
    }
    // Read one byte past the limit rather than trust the size, which can change.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // A file shorter than the buffer leaves eof and fail set on the stream, which is normal here,
    // and gcount gives the real length. That is why the later check asks for bad() and not for the
    // stream's overall state.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // Exactly 1048576 bytes pass; the one extra byte in the buffer is what reveals a larger file.
    if (text.size() > kMaxScriptBytes) {
        err << path << ": larger than " << kMaxScriptBytes / 1024 << " KiB; not a script\n";
        return 2;
    }
    if (in.bad()) {
        err << path << ": cannot read the script\n";
        return 2;
    }
    ScriptRunner runner(engine, out, err);
    return runner.run(text, path);
}

}  // namespace gridiron::sim
