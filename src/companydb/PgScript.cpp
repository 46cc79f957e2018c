/*
 * Reads a PostgreSQL dump script line by line and lets through only the statement forms listed in
 * kForms. ScriptGuard::line gathers text until a semicolon ends a statement, tracking quotes,
 * comments and COPY rows, and classify matches the statement against the forms and checks the
 * functions it calls. Feed the lines in order to one guard and call finish after the last; a
 * refusal is thrown as AdminError. CallsIn and CallAllowed also serve checks on the texts of a
 * live database.
 */
#include "companydb/PgScript.h"

#include "companydb/AdminError.h"

#include <QRegularExpression>

namespace companydb::pgtools {

namespace {

// Bytes with the high bit set count as letters, as in PostgreSQL's own lexer, so a UTF-8 name
// stays one word.
bool sqlIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c & 0x80); }
bool sqlIdentChar(char c) { return sqlIdentStart(c) || (c >= '0' && c <= '9') || c == '$'; }

// A statement with its comments dropped and its white space outside quotes made single spaces;
// with strings, the text of quotes and dollar bodies stays, without them each becomes ''.
QByteArray normalized(const QByteArray& s, bool keepStrings)
{
    QByteArray out;
    out.reserve(s.size());
    bool space = false;
    auto put = [&](const QByteArray& t) {
        if (space && !out.isEmpty())
            out += ' ';
        space = false;
        out += t;
    };
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n;) {
        const char c = s.at(i);
        if (c == '-' && i + 1 < n && s.at(i + 1) == '-') {
            while (i < n && s.at(i) != '\n')
                ++i;
            space = true;
        } else if (c == '/' && i + 1 < n && s.at(i + 1) == '*') {
            int depth = 0;
            do {
                if (s.mid(i, 2) == "/*") {
                    ++depth;
                    i += 2;
                } else if (s.mid(i, 2) == "*/") {
                    --depth;
                    i += 2;
                } else {
                    ++i;
                }
            } while (i < n && depth > 0);
            space = true;
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            space = true;
            ++i;
        } else if (c == '\'' || c == '"') {
            // A backslash escapes in E'...' strings only. The E must be a word by itself: the
            // character before it may not belong to a name.
            const bool escaped = c == '\'' && i > 0 && (s.at(i - 1) == 'E' || s.at(i - 1) == 'e') &&
                                 (i < 2 || !sqlIdentChar(s.at(i - 2)));
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (escaped && s.at(j) == '\\') {
                    ++j;
                } else if (s.at(j) == c) {
                    // A doubled quote stands for one quote inside the text, so both are stepped
                    // over; a single one ends it.
                    if (j + 1 < n && s.at(j + 1) == c)
                        ++j;
                    else
                        break;
                }
            }
            const QByteArray quoted = s.mid(i, j + 1 - i);
            put(c == '"' || keepStrings ? quoted : QByteArray("''"));
            i = j + 1;
        } else if (c == '$' && (i == 0 || !sqlIdentChar(s.at(i - 1))) && i + 1 < n &&
                   (s.at(i + 1) == '$' || sqlIdentStart(s.at(i + 1)))) {
            // The tag includes both dollar signs, and the body ends at the next copy of the same
            // tag, so $a$ x $$ y $a$ is one string. Without a closing tag the rest of the text
            // counts as the body.
            qsizetype j = i + 1;
            while (j < n && sqlIdentChar(s.at(j)) && s.at(j) != '$')
                ++j;
            if (j < n && s.at(j) == '$') {
                const QByteArray tag = s.mid(i, j + 1 - i);
                const qsizetype close = s.indexOf(tag, j + 1);
                const qsizetype end = close < 0 ? n : close + tag.size();
                put(keepStrings ? s.mid(i, end - i) : QByteArray("''"));
                i = end;
            } else {
                put(s.mid(i, j - i));
                i = j;
            }
        } else {
            // Starts one past i, so a lone - or / that opens no comment still moves the scan on.
            qsizetype j = i + 1;
            while (j < n && !QByteArray(" \t\n\r\f'\"$-/").contains(s.at(j)))
                ++j;
            if (j < n && s.at(j) == '$' && sqlIdentChar(s.at(j - 1))) {
                ++j;  // a $ inside a word belongs to it
                while (j < n && sqlIdentChar(s.at(j)))
                    ++j;
            }
            put(s.mid(i, j - i));
            i = j;
        }
    }
    return out;
}

// Gives a name as the server would know it: Now becomes now, while a quoted name keeps its case
// and has its doubled quotes made single.
QString unquoted(const QByteArray& word)
{
    if (word.startsWith('"'))
        return QString::fromUtf8(word.mid(1, word.size() - 2).replace("\"\"", "\""));
    return QString::fromUtf8(word).toLower();
}

// The statement forms a company's dump holds (the schema's name put in for %1).
struct Form {
    // Matched against the normalized statement without its semicolon. A pattern without a closing
    // $ fixes just the beginning, leaving the rest to the call check where calls is set.
    const char* pattern;
    bool later;   // reads rows or can run code over them
    bool calls;   // its calls are checked against the program's own
    bool early;   // only before any later statement
};

// classify takes the first form that matches, and a statement that matches none is refused, so a
// new kind of statement in the dumps needs a row here. The early flag keeps definitions ahead of
// the first statement that could run them.
const Form kForms[] = {
    {R"(^SET (statement_timeout|lock_timeout|idle_in_transaction_session_timeout|transaction_timeout) = 0$)", false, false, false},
    {R"(^SET client_encoding = '[A-Za-z0-9_]+'$)", false, false, false},
    {R"(^SET (standard_conforming_strings = on|check_function_bodies = false|xmloption = content|client_min_messages = warning|row_security = off|default_tablespace = ''|default_table_access_method = heap|default_with_oids = false)$)", false, false, false},
    {R"(^SELECT pg_catalog\.set_config\('search_path', '', false\)$)", false, false, false},
    {R"(^CREATE SCHEMA %1$)", false, false, true},
    {R"(^CREATE TABLE %1\.ID \()", false, true, true},
    {R"(^CREATE SEQUENCE %1\.ID( |$))", false, true, true},
    {R"(^ALTER SEQUENCE %1\.ID OWNED BY %1\.ID\.ID$)", false, false, true},
    {R"(^ALTER TABLE (ONLY )?%1\.ID ALTER COLUMN ID (SET DEFAULT|ADD GENERATED) )", false, true, true},
    {R"(^CREATE FUNCTION %1\.ID\()", false, false, true},
    {R"(^CREATE VIEW %1\.ID AS )", false, false, true},
    {R"(^COPY %1\.ID \(ID(, ID)*\) FROM stdin$)", true, false, false},
    {R"(^SELECT pg_catalog\.setval\('%1\.[a-z_][a-z0-9_$]*', \d+, (true|false)\)$)", true, false, false},
    {R"(^ALTER TABLE ONLY %1\.ID ADD CONSTRAINT ID )", true, true, false},
    {R"(^CREATE (UNIQUE )?INDEX ID ON (ONLY )?%1\.ID USING ID \()", true, true, false},
    {R"(^CREATE TRIGGER ID (BEFORE|AFTER|INSTEAD OF) [^;]* ON %1\.ID [^;]*EXECUTE FUNCTION %1\.ID\(\)$)", true, true, false},
};

// Words that may stand before a parenthesis without being functions: PRIMARY KEY (a) makes CallsIn
// report key. They are held in lower case, as unquoted returns bare words.
const QSet<QString>& syntaxWords()
{
    static const QSet<QString> words = {QStringLiteral("key"), QStringLiteral("unique"), QStringLiteral("check"),
                                        QStringLiteral("identity"), QStringLiteral("btree"),
                                        QStringLiteral("with"),  // a table's or index's storage settings
                                        QStringLiteral("when")}; // a trigger's condition
    return words;
}

}  // namespace

// Finds each name followed by an opening parenthesis, as pairs of qualifier and name:
// public.fnx(1) gives "public" and "fnx", and lower (a) gives "" and "lower". Keywords such as IN
// ( are reported too, so it is for the caller to allow them. Text inside strings and dollar bodies
// is not searched.
QVector<QPair<QString, QString>> CallsIn(const QByteArray& sql)
{
    const QByteArray code = normalized(sql, false);
    QVector<QPair<QString, QString>> out;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n;) {
        const char c = code.at(i);
        if (c == '\'' ) {  // the placeholder of a string
            i += 2;
            continue;
        }
        if (!sqlIdentStart(c) && c != '"') {
            ++i;
            continue;
        }
        // Letters directly after a digit belong to a number: in 1e5 the e starts no name.
        if (i > 0 && (sqlIdentChar(code.at(i - 1)) || (code.at(i - 1) >= '0' && code.at(i - 1) <= '9'))) {
            ++i;
            continue;
        }
        QStringList parts;
        qsizetype j = i;
        // Reads the dotted parts one by one, each bare or quoted. A dot is stepped over only when
        // another name follows it.
        for (;;) {
            qsizetype k = j;
            if (k < n && code.at(k) == '"') {
                k = code.indexOf('"', k + 1);
                while (k >= 0 && k + 1 < n && code.at(k + 1) == '"')
                    k = code.indexOf('"', k + 2);
                k = k < 0 ? n : k + 1;
            } else {
                while (k < n && sqlIdentChar(code.at(k)))
                    ++k;
            }
            parts << unquoted(code.mid(j, k - j));
            j = k;
            if (j + 1 < n && code.at(j) == '.' && (sqlIdentStart(code.at(j + 1)) || code.at(j + 1) == '"'))
                ++j;
            else
                break;
        }
        qsizetype after = j;
        while (after < n && code.at(after) == ' ')
            ++after;
        if (after < n && code.at(after) == '(') {
            // The last part is the function; the parts before it are joined again as the
            // qualifier.
            const QString name = parts.takeLast();
            out.push_back({parts.join(u'.'), name});
        }
        i = j > i ? j : i + 1;
    }
    return out;
}

// A name qualified with the company's own schema passes without a look at calls. A qualifier other
// than that, pg_catalog or public fails even when calls holds the name. Bare operator is let
// through because OPERATOR(pg_catalog.=) reads like a call; classify tests the schema named
// inside.
bool CallAllowed(const QString& qualifier, const QString& name, const QString& schema, const QSet<QString>& calls)
{
    if (qualifier == schema)
        return true;
    const bool builtIn =
        qualifier.isEmpty() || qualifier == QLatin1String("pg_catalog") || qualifier == QLatin1String("public");
    return builtIn && (calls.contains(name) || syntaxWords().contains(name) ||
                       (qualifier.isEmpty() && name == QLatin1String("operator")));
}

ScriptGuard::ScriptGuard(const QString& schema, QSet<QString> calls) : schema_(schema), calls_(std::move(calls))
{
    static const QString id = QStringLiteral(R"((?:[a-z_][a-z0-9_$]*|"[^"]+"))");
    // forms_ must keep the order of kForms, as classify uses one index for both. Each capital ID
    // in a pattern is replaced by the name expression, so a keyword containing those letters, such
    // as IDENTITY, cannot be written in a pattern.
    for (const Form& f : kForms) {
        QString pattern = QString::fromLatin1(f.pattern);
        pattern.replace(QStringLiteral("%1"), QRegularExpression::escape(schema_));
        pattern.replace(QStringLiteral("ID"), id);
        forms_.push_back(QRegularExpression(pattern));
    }
}

// Always throws. The message says that nothing was changed, so the guard has to see a statement
// before its effect is committed. A long statement is cut to 117 characters and three dots, 120 in
// all.
void ScriptGuard::refuse(const QByteArray& statement, const QString& why) const
{
    QString shown = QString::fromUtf8(normalized(statement, true));
    if (shown.size() > 120)
        shown = shown.left(117) + QStringLiteral("...");
    throw AdminError(QStringLiteral("The backup holds %1, which no StoreDesk backup holds: \"%2\". It was not restored; "
                                    "nothing was changed.")
                         .arg(why, shown));
}

ScriptGuard::Piece ScriptGuard::classify(const QByteArray& statement)
{
    const QByteArray full = normalized(statement, true);
    QByteArray text = full;
    // The semicolon and the blank before it go, so that patterns ending in $ can match.
    if (text.endsWith(';'))
        text.chop(1);
    text = text.trimmed();
    for (qsizetype k = 0; k < forms_.size(); ++k) {
        const Form& f = kForms[k];
        if (!forms_[k].match(QString::fromUtf8(text)).hasMatch())
            continue;
        // later_ stays set once a statement with the later flag has passed; from then on an early
        // form is refused even if it is well formed.
        if (f.early && later_)
            refuse(statement, QStringLiteral("a definition after the data"));
        if (f.calls) {
            // An operator named with its schema, as a dump names it: only the server's own and citext's.
            static const QRegularExpression foreignOperator(QStringLiteral(R"(OPERATOR\((?!(pg_catalog|public)\.))"),
                                                            QRegularExpression::CaseInsensitiveOption);
            if (foreignOperator.match(QString::fromUtf8(normalized(statement, false))).hasMatch())
                refuse(statement, QStringLiteral("an operator of another schema"));
            for (const auto& [qualifier, name] : CallsIn(statement))
                if (!CallAllowed(qualifier, name, schema_, calls_))
                    refuse(statement, QStringLiteral("a call of %1").arg(qualifier.isEmpty() ? name : qualifier + u'.' + name));
        }
        if (text.startsWith("CREATE FUNCTION ")) {
            // Only the languages the program writes its functions in: no library is loaded.
            static const QRegularExpression language(QStringLiteral(R"(\bLANGUAGE\s+("?\w+"?))"),
                                                     QRegularExpression::CaseInsensitiveOption);
            // The function's body is blanked before the search, so the word LANGUAGE inside it
            // does not count. Exactly one clause must remain; none or two are refused.
            QStringList languages;
            for (auto it = language.globalMatch(QString::fromUtf8(normalized(statement, false))); it.hasNext();)
                languages << it.next().captured(1);
            if (languages.size() != 1 || (languages[0] != QLatin1String("plpgsql") && languages[0] != QLatin1String("sql")))
                refuse(statement, QStringLiteral("a function in another language"));
        }
        Piece p;
        p.kind = Piece::Statement;
        // The piece carries the statement as it came, comments included; the normalized text
        // serves the checks alone.
        p.text = statement;
        p.later = f.later;
        later_ = later_ || f.later;
        // From here line passes rows on unread until the end mark.
        if (text.startsWith("COPY "))
            data_ = true;
        return p;
    }
    refuse(statement, QStringLiteral("a statement"));
    return {};
}

// Returns the pieces this line completes, which may be none or several. Each call needs a whole
// line: a mark of two characters such as -- or a doubled quote is not recognised when it is split
// between two calls.
QVector<ScriptGuard::Piece> ScriptGuard::line(const QByteArray& in)
{
    QVector<Piece> out;
    if (data_) {
        // The end mark itself is still handed on as data; the line after it is read as SQL again.
        if (in == "\\.\n" || in == "\\.")
            data_ = false;
        out.push_back({Piece::Data, in, true});
        return out;
    }
    // The scan goes on at the new text, since in_, depth_, tag_ and parens_ remember where the
    // earlier lines left off.
    qsizetype i = pending_.size();
    pending_ += in;
    while (i < pending_.size()) {
        const qsizetype n = pending_.size();
        const char c = pending_.at(i);
        const char next = i + 1 < n ? pending_.at(i + 1) : '\0';
        switch (in_) {
        case In::LineComment:
            if (c == '\n')
                in_ = In::Code;
            ++i;
            continue;
        case In::BlockComment:
            if (c == '/' && next == '*') {
                ++depth_;
                i += 2;
            } else if (c == '*' && next == '/') {
                i += 2;
                if (--depth_ == 0)
                    in_ = In::Code;
            } else {
                ++i;
            }
            continue;
        case In::Single:
        case In::Escaped:
        case In::Double: {
            const char quote = in_ == In::Double ? '"' : '\'';
            if (in_ == In::Escaped && c == '\\') {
                i += 2;
            } else if (c == quote && next == quote) {
                i += 2;
            } else {
                if (c == quote)
                    in_ = In::Code;
                ++i;
            }
            continue;
        }
        case In::Dollar:
            // Quotes, semicolons and backslashes in the body mean nothing until the opening tag
            // comes again.
            if (c == '$' && pending_.mid(i, tag_.size()) == tag_) {
                i += tag_.size();
                in_ = In::Code;
            } else {
                ++i;
            }
            continue;
        case In::Code:
            break;
        }
        if (c == '-' && next == '-') {
            in_ = In::LineComment;
            i += 2;
        } else if (c == '/' && next == '*') {
            in_ = In::BlockComment;
            depth_ = 1;
            i += 2;
        } else if (c == '\'') {
            const bool escaped = i > 0 && (pending_.at(i - 1) == 'E' || pending_.at(i - 1) == 'e') &&
                                 (i < 2 || !sqlIdentChar(pending_.at(i - 2)));
            in_ = escaped ? In::Escaped : In::Single;
            ++i;
        } else if (c == '"') {
            in_ = In::Double;
            ++i;
        } else if (c == '$' && (i == 0 || !sqlIdentChar(pending_.at(i - 1))) && (next == '$' || sqlIdentStart(next))) {
            qsizetype j = i + 1;
            while (j < n && sqlIdentChar(pending_.at(j)) && pending_.at(j) != '$')
                ++j;
            if (j < n && pending_.at(j) == '$') {
                tag_ = pending_.mid(i, j + 1 - i);
                in_ = In::Dollar;
                i = j + 1;
            } else {
                i = j;
            }
        } else if (c == '(') {
            ++parens_;
            ++i;
        } else if (c == ')') {
            --parens_;
            ++i;
        } else if (c == ':' && next == ':') {
            // A cast such as a::text is stepped over whole, or its second colon would look like a
            // psql variable.
            i += 2;
        } else if (c == ':' && (sqlIdentStart(next) || next == '\'' || next == '"' || next == '{')) {
            // psql would put a variable's value here, so the server would get other text than the
            // guard checked. A slice such as [1:2] passes because a digit follows the colon.
            refuse(pending_, QStringLiteral("a psql variable"));
        } else if (c == '\\') {
            // psql's own commands: only the guard pg_restore itself writes around the script.
            static const QRegularExpression restrict(QStringLiteral(R"(^\\(un)?restrict [A-Za-z0-9]+\s*$)"));
            const qsizetype eol = pending_.indexOf('\n', i);
            const QByteArray meta = pending_.mid(i, eol < 0 ? -1 : eol + 1 - i);
            // The command must stand between statements: only blanks or comments may come before
            // it in pending_.
            if (!normalized(pending_.left(i), true).isEmpty() || !restrict.match(QString::fromUtf8(meta)).hasMatch())
                refuse(pending_, QStringLiteral("a psql command"));
            out.push_back({Piece::Meta, meta, false});
            pending_ = pending_.mid(i + meta.size());
            return out;
        } else if (c == ';') {
            // psql does not end a statement at a semicolon inside parentheses, so cutting here
            // would split the script differently from psql. A surplus closing parenthesis is
            // refused as well.
            if (parens_ != 0)
                refuse(pending_.left(i + 1), QStringLiteral("a statement inside another"));
            const QByteArray statement = pending_.left(i + 1);
            pending_ = pending_.mid(i + 1);
            out.push_back(classify(statement));
            if (data_) {
                if (!normalized(pending_, true).isEmpty())
                    refuse(pending_, QStringLiteral("a statement after a COPY on its line"));
                out.back().text += pending_;  // the line's end: the rows start on the next
                pending_.clear();
                return out;
            }
            // pending_ now begins after the semicolon, so the scan restarts at 0, with in_ at Code
            // and parens_ at 0.
            i = 0;
            continue;
        } else {
            ++i;
        }
    }
    return out;
}

// Call once after the last line. It throws when COPY rows lack their end mark, when a quote or
// comment is still open, or when text without a semicolon is left; blanks and closed comments at
// the end do no harm.
void ScriptGuard::finish() const
{
    if (data_ || in_ != In::Code || !normalized(pending_, true).isEmpty())
        throw AdminError(QStringLiteral("The database backup ends inside a statement; it was not restored and nothing "
                                        "was changed."));
}

}  // namespace companydb::pgtools
