/*
 * Runs pg_dump, pg_restore and psql as child processes to save one company schema to a file and to
 * load such a file back under another schema name. A dump and the reading of its list go through
 * run(), which waits for the tool and turns a failure into AdminError. A restore checks the list
 * first, then streams the script from pg_restore through ScriptGuard, which splits and checks it,
 * and SchemaRename, which changes the schema name, into psql. Both keep state between lines, so
 * the script must reach them in order. COMMIT is sent only after pg_restore has ended well.
 */
#include "companydb/PgTools.h"

#include "companydb/AdminError.h"
#include "companydb/OwnObjects.h"
#include "companydb/PgScript.h"
#include "core/db/Db.h"
#include "core/db/ServerConfig.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace companydb::pgtools {

namespace {

// Holds the one observer of the process, which setObserver() swaps and start() calls. It begins
// empty, so start() tests it first: calling an empty std::function throws.
Observer& observerSlot()
{
    static Observer o;
    return o;
}

// Looks the name up in PATH before the start, so a missing program gives advice on what to install
// instead of a bare start error.
QString findTool(const QString& name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        throw AdminError(QStringLiteral("The PostgreSQL program %1 was not found on this computer. Install the "
                                        "PostgreSQL client programs (postgresql-client) and try again.")
                             .arg(name));
    return path;
}

// The connection text is later passed as a --dbname argument, and other users of the computer can
// commonly see a program's arguments in the process list.
void refusePassword(const QString& connInfo)
{
    sd::ServerConfig c;
    c.pgConnInfo = connInfo;
    if (c.passwordInConnInfo())
        throw AdminError(QStringLiteral("The server setting holds a password. Remove it and keep the password in "
                                        "~/.pgpass or PGPASSWORD."));
}

// Returns only once the tool runs, so callers may write to it at once. On Linux the death signal
// set below is tied to the thread that started the child, not to the whole program; that thread
// must live until the tool has ended, which holds because the callers here wait for their tools
// themselves.
void start(QProcess& p, const QString& tool, const QStringList& args)
{
    const QString program = findTool(tool);
#ifdef Q_OS_LINUX
    // A tool outlives no program that is killed: psql would otherwise go on and commit what it was sent.
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
#endif
    p.start(program, args, QIODevice::ReadWrite);
    if (!p.waitForStarted(-1))
        throw AdminError(QStringLiteral("%1 could not be started: %2").arg(tool, p.errorString()));
    if (observerSlot())
        observerSlot()(program, args, p.processId());
}

// Gives the tool's own words from standard error or, when it said nothing, how it ended, such as
// "exit code 3". Reading empties the buffer, so a second call would find no message;
// RestoreSchemaAs keeps the first answer in said.
QString told(QProcess& p)
{
    QString text = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (text.isEmpty())
        text = p.exitStatus() == QProcess::CrashExit ? QStringLiteral("it was stopped")
                                                     : QStringLiteral("exit code %1").arg(p.exitCode());
    return text;
}

// The exit code means something only after a normal exit, so a killed tool is ruled out first.
bool succeeded(const QProcess& p) { return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0; }

// Runs a tool to its end; its output, or AdminError with what it said.
QByteArray run(const QString& tool, const QStringList& args, const QString& what)
{
    QProcess p;
    start(p, tool, args);
    // A tool that reads its standard input gets end of file instead of waiting for text that
    // nobody sends.
    p.closeWriteChannel();
    QByteArray out;
    while (!p.waitForFinished(200))
        out += p.readAllStandardOutput();
    out += p.readAllStandardOutput();
    if (!succeeded(p))
        throw AdminError(QStringLiteral("%1 failed (%2): %3").arg(what, tool, told(p)));
    return out;
}

// The characters that can continue an unquoted SQL name. The dollar sign is one of them, so the
// search for dollar tags in SchemaRename::line has to exclude it by itself.
bool identChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$'; }

}  // namespace

// Hands back the old observer so that the caller can put it back later; an empty one turns the
// reporting off.
Observer setObserver(Observer observer)
{
    Observer old = std::move(observerSlot());
    observerSlot() = std::move(observer);
    return old;
}

// The custom format lets pg_restore list the entries and load a chosen set of them, which it
// cannot do with a plain SQL script. Owners and privileges are left out so that the dump does not
// depend on roles another server may lack.
void DumpSchema(const QString& connInfo, const QString& schema, const QString& file)
{
    refusePassword(connInfo);
    run(QStringLiteral("pg_dump"),
        {QStringLiteral("--dbname=") + connInfo, QStringLiteral("--schema=") + schema, QStringLiteral("--format=custom"),
         QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"), QStringLiteral("--file=") + file},
        QStringLiteral("The backup of the database"));
}

QString ListDump(const QString& file)
{
    return QString::fromUtf8(run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), file},
                                 QStringLiteral("Reading the database backup")));
}

QSet<QString> ObjectsOf(const QString& list, const QString& schema)
{
    // "213; 1255 16400 FUNCTION testco fndayslot() root": the words after the schema's name up to
    // the owner are the object (a trigger names its table too).
    QSet<QString> out;
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char(';')) || !line.contains(QLatin1Char(';')))
            continue;
        const QStringList words = line.mid(line.indexOf(QLatin1Char(';')) + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The search starts at word 2 to pass over the two numbers. In the example the schema is
        // word 3, so the loop takes word 4, fndayslot(), and stops before the owner. A SCHEMA
        // entry, "- testco root", has nothing between schema and owner and adds no name.
        const int at = words.indexOf(schema, 2);
        for (int i = at + 1; at >= 0 && i < words.size() - 1; ++i) {
            QString w = words[i];
            const int bracket = w.indexOf(QLatin1Char('('));
            if (bracket >= 0)
                w.truncate(bracket);
            if (!w.isEmpty())
                out.insert(w);
            // After the bracket come argument types, as in "fn(integer, text)", which must not
            // count as objects.
            if (bracket >= 0)
                break;
        }
    }
    return out;
}

SchemaRename::SchemaRename(const QString& from, const QString& to, QSet<QString> objects)
    : from_(from.toUtf8()), to_(to.toUtf8())
{
    for (const QString& o : objects)
        objects_.insert(o.toUtf8());
}

// Replaces the old name in two cases only: before a dot and a known object, or right after "SCHEMA
// ". From shop to shop2, "shop.tblstock" becomes "shop2.tblstock" and "CREATE SCHEMA shop;"
// becomes "CREATE SCHEMA shop2;", while "myshop.tblstock" stays, because a name character stands
// before the match.
QByteArray SchemaRename::rename(const QByteArray& text) const
{
    QByteArray out;
    out.reserve(text.size() + 16);
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = text.indexOf(from_, pos);
        if (at < 0)
            break;
        const qsizetype after = at + from_.size();
        const bool startsWord = at == 0 || (!identChar(text.at(at - 1)) && text.at(at - 1) != '"');
        bool replace = false;
        if (startsWord && after < text.size() && text.at(after) == '.') {
            // "from.name" where name is one of the schema's objects, not a table alias's column.
            qsizetype end = after + 1;
            while (end < text.size() && identChar(text.at(end)))
                ++end;
            replace = objects_.contains(text.mid(after + 1, end - after - 1));
        } else if (startsWord && (after == text.size() || !identChar(text.at(after))) && at >= 7 &&
                   text.mid(at - 7, 7) == "SCHEMA ") {
            replace = true;
        }
        out += text.mid(pos, at - pos);
        out += replace ? to_ : from_;
        // The scan goes on in the input, not in the output, so a new name that contains the old
        // one, such as shop2 for shop, is not replaced again.
        pos = after;
    }
    out += text.mid(pos);
    return out;
}

QByteArray SchemaRename::line(const QByteArray& in)
{
    if (inCopy_) {
        if (in == "\\.\n" || in == "\\.")
            inCopy_ = false;
        return in;
    }
    QByteArray out;
    qsizetype pos = 0;
    while (pos < in.size()) {
        // Inside a body only the same tag ends it; the rest of the line is then read as code
        // again. When the tag is not on this line, dollarTag_ stays set for the next one.
        if (!dollarTag_.isEmpty()) {
            const qsizetype close = in.indexOf(dollarTag_, pos);
            if (close < 0) {
                out += in.mid(pos);
                return out;
            }
            out += in.mid(pos, close + dollarTag_.size() - pos);
            pos = close + dollarTag_.size();
            dollarTag_.clear();
            continue;
        }
        // The next "$tag$" (or "$$") opens a body that passes as it is.
        qsizetype open = -1, tagEnd = -1;
        for (qsizetype i = in.indexOf('$', pos); i >= 0; i = in.indexOf('$', i + 1)) {
            // A tag is empty or a name that does not begin with a digit, so "$1$" opens nothing.
            // Nor does "a$b$", where the dollars belong to an identifier.
            qsizetype j = i + 1;
            while (j < in.size() && identChar(in.at(j)) && in.at(j) != '$' &&
                   !(j == i + 1 && in.at(j) >= '0' && in.at(j) <= '9'))
                ++j;
            if (j < in.size() && in.at(j) == '$' && (i == 0 || !identChar(in.at(i - 1)))) {
                open = i;
                tagEnd = j + 1;
                break;
            }
        }
        if (open < 0) {
            out += rename(in.mid(pos));
            break;
        }
        out += rename(in.mid(pos, open - pos));
        dollarTag_ = in.mid(open, tagEnd - open);
        out += dollarTag_;
        pos = tagEnd;
    }
    // Tested after the renaming, because the COPY line itself names the table and needs the new
    // schema; only the lines after it are data.
    if (in.startsWith("COPY ") && in.trimmed().endsWith("FROM stdin;"))
        inCopy_ = true;
    return out;
}

// A longer kind must stand in the list before a shorter one it begins with. In the example "TABLE
// DATA" leaves the words shop, tblstock and root; were "TABLE" tried first, DATA would be taken
// for the schema and the entry refused.
QString CheckedList(const QString& list, const QString& from, const OwnObjects& own)
{
    // "3367; 0 16398 TABLE DATA shop tblstock root": the kind, the schema, the object, its owner.
    static const QStringList kinds = {
        QStringLiteral("TABLE DATA"), QStringLiteral("TABLE"), QStringLiteral("SEQUENCE OWNED BY"),
        QStringLiteral("SEQUENCE SET"), QStringLiteral("SEQUENCE"), QStringLiteral("DEFAULT"),
        QStringLiteral("FK CONSTRAINT"), QStringLiteral("CHECK CONSTRAINT"), QStringLiteral("CONSTRAINT"),
        QStringLiteral("INDEX"), QStringLiteral("VIEW"), QStringLiteral("TRIGGER"), QStringLiteral("FUNCTION"),
        QStringLiteral("SCHEMA")};
    static const QStringList header = {QStringLiteral("ENCODING"), QStringLiteral("STDSTRINGS"), QStringLiteral("SEARCHPATH")};
    // Throws on each call, so the code after it can rely on what the test ruled out: words[2]
    // below is read only when there are at least three words.
    auto refuse = [](const QString& what) {
        throw AdminError(QStringLiteral("The database backup holds %1, which no StoreDesk backup holds. It was not "
                                        "restored; nothing was changed.")
                             .arg(what));
    };
    QStringList load;
    bool schema = false;
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QString entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith(QLatin1Char(';')))
            continue;
        const QStringList words = entry.mid(entry.indexOf(QLatin1Char(';')) + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString rest = words.mid(2).join(QLatin1Char(' '));
        if (words.size() < 3 || !entry.contains(QLatin1Char(';')))
            refuse(QStringLiteral("an entry that cannot be read (%1)").arg(entry));
        if (header.contains(words[2]))
            continue;  // pg_restore's own settings, written from the file's header
        QString kind;
        for (const QString& k : kinds)
            if (rest.startsWith(k + QLatin1Char(' '))) {
                kind = k;
                break;
            }
        if (kind.isEmpty())
            refuse(QStringLiteral("an object of a kind StoreDesk does not make (%1)").arg(rest));
        // A trigger's words are schema, table, trigger and owner, so its name is at 2; a
        // function's or view's name is at 1. Names are lowered before the lookup, so the sets in
        // own must hold lower case.
        const QStringList object = rest.mid(kind.size() + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A schema's entry has a dash where others name their schema, as in "SCHEMA - shop root".
        // The flag turns a second such entry into a refusal.
        if (kind == QLatin1String("SCHEMA")) {
            if (object.size() < 2 || object[0] != QLatin1String("-") || object[1] != from || schema)
                refuse(QStringLiteral("another schema (%1)").arg(object.value(1)));
            schema = true;
        } else if (object.size() < 2 || object[0] != from) {
            refuse(QStringLiteral("an object of another schema (%1 %2)").arg(kind.toLower(), object.mid(0, 2).join(u'.')));
        } else if (kind == QLatin1String("FUNCTION") && !own.functionNames.contains(object[1].section(u'(', 0, 0).toLower())) {
            refuse(QStringLiteral("a function StoreDesk does not make (%1)").arg(object[1]));
        } else if (kind == QLatin1String("VIEW") && !own.viewNames.contains(object[1].toLower())) {
            refuse(QStringLiteral("a view StoreDesk does not make (%1)").arg(object[1]));
        } else if (kind == QLatin1String("TRIGGER") && (object.size() < 3 || !own.triggerNames.contains(object[2].toLower()))) {
            refuse(QStringLiteral("a trigger StoreDesk does not make (%1)").arg(object.value(2)));
        }
        // Kept word for word, since pg_restore matches a --use-list line by the number in front of
        // it.
        load << entry;
    }
    if (!schema)
        throw AdminError(QStringLiteral("The database backup holds no company %1.").arg(from));
    return load.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void RestoreSchemaAs(const QString& connInfo, const QString& file, const QString& from, const QString& to,
                     const OwnObjects& own)
{
    refusePassword(connInfo);
    const QString list = ListDump(file);
    const QSet<QString> objects = ObjectsOf(list, from);
    if (objects.isEmpty())
        throw AdminError(QStringLiteral("The database backup holds no company %1.").arg(from));
    const QString useList = file + QStringLiteral(".list");
    {
        // The block closes the file, so that its text is written out before pg_restore opens it. A
        // refusal by CheckedList leaves from here, before psql is started.
        QFile f(useList);
        if (!f.open(QIODevice::WriteOnly) || f.write(CheckedList(list, from, own).toUtf8()) < 0)
            throw AdminError(QStringLiteral("The folder of %1 cannot be written.").arg(file));
    }
    // The guard reads the script before the renaming and so gets the old schema name; the
    // comparisons run inside psql afterwards and get the new one.
    ScriptGuard guard(from, own.calls);
    SchemaRename renamer(from, to, objects);
    QProcess reader, loader;
    loader.setStandardOutputFile(QProcess::nullDevice());
    // Named for the schema it makes, so that no other computer takes it for a restore's leftover.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGAPPNAME"), sd::sessionName(to));
    loader.setProcessEnvironment(env);
    // ON_ERROR_STOP makes psql end at the first failed statement, which the loop below sees as
    // NotRunning. Without it psql would go on through the script.
    start(loader, QStringLiteral("psql"),
          {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"), QStringLiteral("--set=ON_ERROR_STOP=1"),
           QStringLiteral("--dbname=") + connInfo});
    auto stop = [&](QProcess& p) {
        p.kill();
        p.waitForFinished(-1);
    };
    try {
        start(reader, QStringLiteral("pg_restore"),
              {QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"), QStringLiteral("--use-list=") + useList,
               QStringLiteral("--file=-"), file});
    } catch (...) {
        // psql is already running and waiting for input here, so it is ended before the error
        // leaves.
        stop(loader);
        throw;
    }
    reader.closeWriteChannel();
    // One transaction: the schema is committed only once the whole script has gone through.
    loader.write("BEGIN;\n");
    QByteArray pending;
    bool loaderGone = false;
    bool compared = false;  // the functions and views, before anything can run them
    // The renamer works by line, while a piece may be a statement of many lines, so the text is
    // cut after each newline.
    auto send = [&](const QByteArray& text) {
        QByteArray out;
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype nl = text.indexOf('\n', start);
            nl = nl < 0 ? text.size() : nl + 1;
            out += renamer.line(text.mid(start, nl - start));
            start = nl;
        }
        loader.write(out);
    };
    auto deliver = [&](const QVector<ScriptGuard::Piece>& pieces) {
        for (const ScriptGuard::Piece& p : pieces) {
            // The first piece marked later puts the comparison into psql's input ahead of itself,
            // and the flag keeps it from being sent again.
            if (p.later && !compared) {
                loader.write(ForeignObjectCheck(own, to, false));
                compared = true;
            }
            if (p.kind == ScriptGuard::Piece::Meta)
                loader.write(p.text);
            else
                send(p.text);
        }
    };
    // Passes on the whole lines in pending and keeps an unfinished one for the next read. At the
    // end, a last line without a newline is given one.
    auto pass = [&](bool last) {
        qsizetype start = 0;
        for (qsizetype nl = pending.indexOf('\n'); nl >= 0; nl = pending.indexOf('\n', start)) {
            deliver(guard.line(pending.mid(start, nl + 1 - start)));
            start = nl + 1;
        }
        pending.remove(0, start);
        if (last && !pending.isEmpty()) {
            deliver(guard.line(pending + '\n'));
            pending.clear();
        }
        // Holds the reading back while more than 8 MiB (8 << 20 = 8388608 bytes) wait for psql, so
        // a large dump does not pile up in memory. If psql has ended the queue would not shrink,
        // so its state is tested on each turn.
        while (loader.bytesToWrite() > (8 << 20)) {
            if (loader.state() == QProcess::NotRunning) {
                loaderGone = true;
                return;
            }
            loader.waitForBytesWritten(200);
        }
    };
    try {
        for (;;) {
            const bool more = reader.waitForReadyRead(200);
            pending += reader.readAllStandardOutput();
            pass(false);
            if (loader.state() == QProcess::NotRunning)
                loaderGone = true;
            if (loaderGone) {
                stop(reader);
                break;
            }
            // A false result may only mean that 200 ms went by, so the end also needs pg_restore
            // to have stopped; its last output is then read once more.
            if (!more && reader.state() == QProcess::NotRunning) {
                pending += reader.readAllStandardOutput();
                pass(true);
                guard.finish();
                break;
            }
        }
    } catch (...) {
        // Refused before psql had it: nothing was committed, and the server takes the rest back.
        stop(reader);
        stop(loader);
        QFile::remove(useList);
        throw;
    }
    QFile::remove(useList);
    // A pg_restore that failed may have left a script that merely stops early, so its exit is
    // checked before COMMIT goes out.
    const bool readWhole = !loaderGone && succeeded(reader);
    if (readWhole) {
        loader.write(ForeignObjectCheck(own, to, true));
        loader.write("\nCOMMIT;\n");
    }
    // Without COMMIT the loader ends inside the transaction, and the server takes it all back.
    loader.closeWriteChannel();
    loader.waitForFinished(-1);
    const QString said = told(loader);
    // The most exact cause is tested first. A refusal may also have ended psql, and when psql was
    // lost pg_restore was killed above, so testing the reader earlier would blame the wrong
    // program.
    const qsizetype mark = said.indexOf(QLatin1String(kRefusedMark));
    if (mark >= 0)
        throw AdminError(QStringLiteral("The database backup holds a %1 that StoreDesk does not make. It was not restored; "
                                        "nothing was changed.")
                             .arg(said.mid(mark + qstrlen(kRefusedMark)).section(u'\n', 0, 0).trimmed()));
    if (loaderGone)
        throw AdminError(QStringLiteral("The database could not be restored (psql): %1").arg(said));
    if (!readWhole)
        throw AdminError(QStringLiteral("The database backup could not be read (pg_restore): %1").arg(told(reader)));
    if (!succeeded(loader))
        throw AdminError(QStringLiteral("The database could not be restored (psql): %1").arg(said));
}

}  // namespace companydb::pgtools
