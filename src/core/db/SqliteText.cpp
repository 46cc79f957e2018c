/*
 * Gives one SQLite connection case mapping beyond ASCII for NOCASE, upper(), lower() and LIKE. All
 * of them decode UTF-8 with nextCodePoint and map one code point to one, and the collation and
 * LIKE both fold with lowerOf, so they agree on which letters are equal. For LIKE, likeFn turns
 * the pattern into tokens once, folds each row's text and lets likeMatch walk the two. Malformed
 * bytes become U+FFFD instead of failing the statement.
 */
#include "core/db/SqliteText.h"

#include <QChar>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace sd::sqlitetext {

namespace {

constexpr char32_t kBad = 0xFFFD;
// Pattern tokens beyond the last code point.
constexpr char32_t kAnyOne = 0x110000;
constexpr char32_t kAnyMany = 0x110001;

// Decodes one character and moves p past it. The lead byte is read unchecked, so p must be before
// end; at least one byte is consumed, which is what ends the callers' loops. After a broken
// sequence p stays at the byte that did not fit: C3 41 gives U+FFFD and then "A".
char32_t nextCodePoint(const unsigned char*& p, const unsigned char* end)
{
    const unsigned c = *p++;
    if (c < 0x80)
        return c;
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return kBad;
    }
    for (int i = 0; i < extra; ++i) {
        if (p >= end || (*p & 0xC0) != 0x80)
            return kBad;
        // Each following byte adds six bits: C3 89 starts with 3, and 3 * 64 + 9 is 0xC9, "É".
        cp = (cp << 6) | (*p++ & 0x3F);
    }
    return cp;
}

char32_t lowerOf(char32_t cp)
{
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    return QChar::toLower(cp);
}

// One character in, one out: "ß" stays as it is, since its full upper case would be two letters.
char32_t upperOf(char32_t cp)
{
    if (cp < 0x80)
        return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
    return QChar::toUpper(cp);
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+0448 (ш) becomes D1 88: 0x11 goes into the lead byte and 0x08 into the second.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Both texts lower-cased character by character and compared by code point, as citext
// compares lower(a) with lower(b).
int compareNoCase(void*, int n1, const void* s1, int n2, const void* s2)
{
    auto a = static_cast<const unsigned char*>(s1);
    auto b = static_cast<const unsigned char*>(s2);
    const unsigned char* aEnd = a + n1;
    const unsigned char* bEnd = b + n2;
    // Plain ASCII byte by byte (codes, numbers, types: most keys of an index); from the first
    // other character on, by code point, as a character beyond ASCII may lower-case into it.
    for (; a < aEnd && b < bEnd && *a < 0x80 && *b < 0x80; ++a, ++b) {
        const unsigned char x = (*a >= 'A' && *a <= 'Z') ? *a + 32 : *a;
        const unsigned char y = (*b >= 'A' && *b <= 'Z') ? *b + 32 : *b;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // The Kelvin sign U+212A, for one, lower-cases to a plain k and must equal it here.
    while (a < aEnd && b < bEnd) {
        const char32_t x = lowerOf(nextCodePoint(a, aEnd));
        const char32_t y = lowerOf(nextCodePoint(b, bEnd));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Equal up to the end of one text: the longer sorts after, "ab" before "abc".
    if (a < aEnd)
        return 1;
    return b < bEnd ? -1 : 0;
}

template <char32_t (*map)(char32_t)>
void mapCase(sqlite3_context* ctx, sqlite3_value* v)
{
    if (sqlite3_value_type(v) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // The text is fetched before its length, as the conversion to UTF-8 may change the byte count.
    auto p = sqlite3_value_text(v);
    const int n = sqlite3_value_bytes(v);
    if (!p) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    thread_local std::string out;
    // Room for a text that is all ASCII, cut below to the run found. The rest is appended, because
    // a mapped character can differ in length: "ı" takes two bytes, its upper case "I" one.
    out.resize(static_cast<size_t>(n));
    const unsigned char* end = p + n;
    // ASCII in place (every new row's id text is lower(hex(...))), the rest by code point.
    size_t ascii = 0;
    for (; p < end && *p < 0x80; ++p)
        out[ascii++] = static_cast<char>(map(*p));
    out.resize(ascii);
    while (p < end)
        appendUtf8(out, map(nextCodePoint(p, end)));
    // SQLite must take a copy: the buffer is used again by the next call on this thread.
    sqlite3_result_text(ctx, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

void upperFn(sqlite3_context* ctx, int, sqlite3_value** argv) { mapCase<upperOf>(ctx, argv[0]); }
void lowerFn(sqlite3_context* ctx, int, sqlite3_value** argv) { mapCase<lowerOf>(ctx, argv[0]); }

// One element per character, so that _ stands for a whole "é" and not for one of its two bytes.
void foldInto(std::u32string& out, const unsigned char* p, int n)
{
    out.clear();
    for (const unsigned char* end = p + n; p < end;)
        out += lowerOf(nextCodePoint(p, end));
}

// % and _ with one star remembered for backtracking: linear in practice, never exponential.
bool likeMatch(const std::u32string& pattern, const std::u32string& text)
{
    // On a mismatch the latest star takes one more character and matching resumes after it. For
    // a%b on "axbyb" the star first takes "x", the b matches too early with "yb" left over, and
    // the star grows to "xby" before the last b fits. Earlier stars need no second try, as their
    // parts already matched as far left as possible.
    size_t p = 0, t = 0;
    size_t starP = std::u32string::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == kAnyMany) {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && (pattern[p] == kAnyOne || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (starP != std::u32string::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "ab" fits ab%%.
    while (p < pattern.size() && pattern[p] == kAnyMany)
        ++p;
    return p == pattern.size();
}

// A pattern read once per statement: its characters lower-cased, wild cards as tokens.
struct Pattern {
    std::u32string tokens;
    // Kept as written, not lower-cased: compile compares it with the raw pattern character.
    char32_t escape = 0;
    bool hasEscape = false;
};

// hasEscape and escape must be set before the call, as they decide how each character is read.
void compile(Pattern& out, const unsigned char* p, int n)
{
    out.tokens.clear();
    for (const unsigned char* end = p + n; p && p < end;) {
        char32_t cp = nextCodePoint(p, end);
        // Tested before the wild cards, so the character after an escape is literal: with ESCAPE
        // '!', 5!% gives the tokens "5" and a plain "%". An escape that ends the pattern has
        // nothing to protect and is read like any other character.
        if (out.hasEscape && cp == out.escape && p < end)
            cp = lowerOf(nextCodePoint(p, end));
        else if (cp == '%')
            cp = kAnyMany;
        else if (cp == '_')
            cp = kAnyOne;
        else
            cp = lowerOf(cp);
        out.tokens += cp;
    }
}

// like(pattern, text [, escape]): "text LIKE pattern [ESCAPE escape]".
void likeFn(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    char32_t escape = 0;
    if (argc == 3) {
        auto e = sqlite3_value_text(argv[2]);
        const int n = sqlite3_value_bytes(argv[2]);
        const unsigned char* end = e + n;
        // Decoding moves e, so e short of end afterwards means more than one character.
        if (!e || n == 0 || (escape = nextCodePoint(e, end), e != end)) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    // The pattern is the same for every row of a statement: compiled once and kept with it.
    auto* pattern = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 0));
    // The escape is an argument of its own and may change between rows while the pattern stays, so
    // a stored form serves only the same escape.
    if (!pattern || pattern->hasEscape != (argc == 3) || pattern->escape != escape) {
        pattern = new Pattern;
        pattern->hasEscape = argc == 3;
        pattern->escape = escape;
        const unsigned char* text = sqlite3_value_text(argv[0]);  // before its length: it may convert
        compile(*pattern, text, sqlite3_value_bytes(argv[0]));
        sqlite3_set_auxdata(ctx, 0, pattern, [](void* p) { delete static_cast<Pattern*>(p); });
        // SQLite owns the object now and may have deleted it at once when short of memory, so only
        // the pointer it gives back may be used.
        pattern = static_cast<Pattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
    }
    auto s = sqlite3_value_text(argv[1]);
    if (!s) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    thread_local std::u32string text;
    foldInto(text, s, sqlite3_value_bytes(argv[1]));
    sqlite3_result_int(ctx, likeMatch(pattern->tokens, text) ? 1 : 0);
}

}  // namespace

// Indexes on NOCASE columns are sorted by this comparison, so each connection that uses such an
// index needs the same registration. The first failure skips the remaining steps and its code is
// returned.
int registerOn(sqlite3* db)
{
    // DETERMINISTIC lets SQLite use the functions in indexes and compute constant calls once;
    // INNOCUOUS keeps them usable in views and triggers where a connection restricts functions.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    int rc = sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, compareNoCase);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "upper", 1, flags, nullptr, upperFn, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "lower", 1, flags, nullptr, lowerFn, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 2, flags, nullptr, likeFn, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 3, flags, nullptr, likeFn, nullptr, nullptr);
    return rc;
}

}  // namespace sd::sqlitetext
