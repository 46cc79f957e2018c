/*
 * Keeps a report's grid in compact form: characters in blocks, looks in a numbered list, and cells
 * that hold a position, a length and a look number. storeText puts a text in the cell's own room,
 * finds it among its column's recent ones, or takes new room from roomFor; textView reads it back.
 * Dropped characters are only counted until compactIfDead has compactTexts rebuild the blocks.
 * Cells lie row after row, so columns_, rows_ and cells_ have to change together. appendRows and
 * slice carry rows between tables.
 */
#include "core/reports/ReportTable.h"

#include "core/Helpers.h"

#include <QHash>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace reports {

namespace {
// style() const returns a reference, so its answer for a cell outside the table has to be an
// object that outlives the call.
const CellStyle kNoStyle;

// Characters are kept in blocks of a million (a small table's first block grows from a few
// thousand); a text of this many or more goes on its own.
constexpr int kTextBits = 20;
// A power of two, so a position splits by shift and mask: block 2, offset 5 is kept as 2 * 1048576
// + 5 = 2097157.
constexpr size_t kTextBlock = size_t(1) << kTextBits;
constexpr size_t kFirstTextBlock = 4096;
// The same number as ReportTable::kLong, which marks a long text in a cell's length. Texts in the
// blocks are therefore at most 65534 characters, and no real length is taken for the mark.
constexpr size_t kLongText = 0xFFFF;
// A cell names its characters in 31 bits: up to 2^11 blocks.
constexpr size_t kTextBlocks = size_t(1) << (31 - kTextBits);
// A cell names its look in 16 bits.
constexpr size_t kLooks = 0x10000;
// Looks searched one by one before they are found by their hash.
constexpr size_t kFewLooks = 16;

// A cell's text on one line of the canonical text: line breaks and the separator spelt out.
QString oneLine(QString s)
{
    // The backslash goes first: done later, it would double the backslashes the other replacements
    // add. The text a|b comes out as a\|b, and a real line break differs from a typed \n, which
    // becomes \\n.
    s.replace(u'\\', QStringLiteral("\\\\"));
    s.replace(u'\r', QStringLiteral("\\r"));
    s.replace(u'\n', QStringLiteral("\\n"));
    s.replace(u'|', QStringLiteral("\\|"));
    return s;
}

QString variantText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    // Doubles go through NumberText, so that row and column data are written as the program writes
    // its other numbers.
    if (v.typeId() == QMetaType::Double)
        return mdlMain::NumberText(v.toDouble());
    return v.toString();
}

// An unset property writes nothing and one set to false writes its minus form, so "not bold"
// ({-b}) can be told from the grid's own look. The order is fixed, which keeps equal looks equal
// in text.
QString marks(const CellStyle& s)
{
    QString m;
    if (s.bold)
        m += *s.bold ? QStringLiteral("{b}") : QStringLiteral("{-b}");
    if (s.italic)
        m += *s.italic ? QStringLiteral("{i}") : QStringLiteral("{-i}");
    if (s.underline)
        m += *s.underline ? QStringLiteral("{u}") : QStringLiteral("{-u}");
    if (s.fontName)
        m += QStringLiteral("{f:%1}").arg(*s.fontName);
    if (s.fontSize)
        m += QStringLiteral("{s:%1}").arg(mdlMain::NumberText(*s.fontSize));
    if (s.fontWidth)
        m += QStringLiteral("{w:%1}").arg(mdlMain::NumberText(*s.fontWidth));
    if (s.foreColor)
        m += QStringLiteral("{fc:%1}").arg(ColorName(*s.foreColor));
    if (s.backColor)
        m += QStringLiteral("{bc:%1}").arg(ColorName(*s.backColor));
    return m;
}

// The hash so far is the seed for the next property, so the same value in another property gives
// another chain. Collisions do no harm: lookNumber compares the looks themselves.
template <typename T>
size_t hashOf(const std::optional<T>& v, size_t seed)
{
    return v ? qHash(*v, seed + 1) : seed * 31;
}

size_t hashOf(const CellStyle& s)
{
    size_t h = 0;
    h = hashOf(s.bold, h);
    h = hashOf(s.italic, h);
    h = hashOf(s.underline, h);
    h = hashOf(s.fontName, h);
    h = hashOf(s.fontSize, h);
    h = hashOf(s.fontWidth, h);
    h = hashOf(s.foreColor, h);
    return hashOf(s.backColor, h);
}

// Four characters a step, eight bytes at once: a long report hashes nearly every cell it stores,
// and a character at a time was a chain of multiplications as long as the text.
quint32 textHash(QStringView t)
{
    constexpr quint64 kMix = 0xff51afd7ed558ccdull;
    const char16_t* p = t.utf16();
    size_t n = static_cast<size_t>(t.size());
    // The length goes into the start value, because the tail below is filled up with zeros: a text
    // and the same text with a null character after it still start differently.
    quint64 h = 0x9e3779b97f4a7c15ull ^ n;
    const auto step = [&](quint64 w) {
        h = (h ^ w) * kMix;
        h ^= h >> 32;
    };
    for (; n >= 4; n -= 4, p += 4) {
        quint64 w;
        // memcpy, since a view may start at an address that is not a multiple of eight.
        std::memcpy(&w, p, sizeof w);
        step(w);
    }
    // One to three characters left over are hashed as one last word.
    if (n > 0) {
        quint64 w = 0;
        std::memcpy(&w, p, n * sizeof(char16_t));
        step(w);
    }
    h ^= h >> 29;
    h *= 0xc4ceb9fe1a85ec53ull;
    return static_cast<quint32>(h ^ (h >> 32));
}

// Always throws. The callers count on that: they index straight after the call, with no return of
// their own.
void outOfRange(int r, int c)
{
    throw std::out_of_range(QStringLiteral("No cell %1, %2 in the report table.").arg(r).arg(c).toStdString());
}
}  // namespace

QString ColorName(qint64 bgr)
{
    // Red is the lowest byte and is written first: 0x0080FF gives "#ff8000". Bits above the lowest
    // 24 are ignored.
    const int r = int(bgr & 0xFF), g = int((bgr >> 8) & 0xFF), b = int((bgr >> 16) & 0xFF);
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QChar(u'0'))
        .arg(g, 2, 16, QChar(u'0'))
        .arg(b, 2, 16, QChar(u'0'));
}

// Starts as a copy of the cell's present look, so changing one property keeps the others. cellAt
// throws for a cell outside the table, and then no destructor runs to write anything back.
StyleEdit::StyleEdit(ReportTable& t, int r, int c) : CellStyle(t.looks_[t.cellAt(r, c).look]), t_(t), r_(r), c_(c) {}

// Writes to the row and column given at the start, so an edit held in a variable takes effect only
// when it goes out of scope, at whatever cell stands there by then.
StyleEdit::~StyleEdit()
{
    // Only allocation can fail here, and a look left unchanged is all that costs.
    try {
        t_.setStyle(r_, c_, *this);
    } catch (...) {
    }
}

ReportTable::ReportTable()
{
    // Look 0 has to be the default one: new cells are all zero, and lookNumber answers 0 for a
    // default style without searching.
    looks_.emplace_back();
    rows_.push_back({});
}

// Checks nothing; callers have tested the range or use cellAt. With 5 columns, row 2 and column 3
// give 2 * 5 + 3 = 13. The stride is the present column count, so the result is right only while
// cells_ is laid out for it.
size_t ReportTable::cellIndex(int r, int c) const
{
    return static_cast<size_t>(r) * columns_.size() + static_cast<size_t>(c);
}

ReportTable::CellRef& ReportTable::cellAt(int r, int c)
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        outOfRange(r, c);
    return cells_[cellIndex(r, c)];
}

const ReportTable::CellRef& ReportTable::cellAt(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        outOfRange(r, c);
    return cells_[cellIndex(r, c)];
}

Row& ReportTable::row(int r)
{
    if (r < 0 || r >= rowCount())
        outOfRange(r, 0);
    return rows_[static_cast<size_t>(r)];
}

const Row& ReportTable::row(int r) const
{
    if (r < 0 || r >= rowCount())
        outOfRange(r, 0);
    return rows_[static_cast<size_t>(r)];
}

// Moves each row to its place under the new stride: going from 3 to 4 columns, the first cell of
// row 1 moves from 3 to 4. Both strides are passed in because columns_ already has its new size
// when this runs, which rules out cellIndex. Characters stay where they are; only the cells naming
// them move.
void ReportTable::relayCells(int oldColumns, int newColumns)
{
    decltype(cells_) laid;
    const size_t rows = rows_.size();
    laid.resize(rows * static_cast<size_t>(newColumns));
    for (size_t r = 0; r < rows; ++r) {
        for (int c = 0; c < std::min(oldColumns, newColumns); ++c)
            laid[r * static_cast<size_t>(newColumns) + static_cast<size_t>(c)] = cells_[r * static_cast<size_t>(oldColumns) + static_cast<size_t>(c)];
        // Cells cut off on the right give up their texts here, or their characters would never be
        // counted as dead.
        for (int c = newColumns; c < oldColumns; ++c)
            dropText(cells_[r * static_cast<size_t>(oldColumns) + static_cast<size_t>(c)]);
    }
    cells_ = std::move(laid);
    // Entries are grouped by column, so those of the columns that stay keep their place, and their
    // characters have not moved.
    recent_.resize(static_cast<size_t>(newColumns) << kRecentBits);
}

void ReportTable::setColumnCount(int n)
{
    n = std::max(0, n);
    if (n == columnCount())
        return;
    // Read before the resize, as columnCount() answers from columns_.
    const int old = columnCount();
    columns_.resize(static_cast<size_t>(n));
    relayCells(old, n);
}

void ReportTable::setRowCount(int n)
{
    n = std::max(1, n);
    // Rows go one by one through removeRow, so that their texts are counted dead and their
    // pictures leave with them. The resizes after it then only have growing to do.
    while (rowCount() > n)
        removeRow(rowCount() - 1);
    rows_.resize(static_cast<size_t>(n));
    cells_.resize(static_cast<size_t>(n) * columns_.size());
}

const char16_t* ReportTable::charsOf(const CellRef& cell) const
{
    // The top bit is a flag and no part of the position, so it is masked off before block and
    // offset are taken.
    const quint32 at = cell.at & ~kShared;
    return chars_[at >> kTextBits].chars.get() + (at & (kTextBlock - 1));
}

QStringView ReportTable::textView(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        return {};
    const CellRef& cell = cells_[cellIndex(r, c)];
    // Tested before the blocks are touched: for a long text, at is an index into longTexts_ and
    // not a position.
    if (cell.length == kLong)
        return longTexts_[cell.at];
    if (cell.length == 0)
        return {};
    return QStringView(charsOf(cell), cell.length);
}

QString ReportTable::text(int r, int c) const { return textView(r, c).toString(); }

// Clears the cell's text but keeps its look. It never moves or frees block characters, so
// positions held elsewhere stay good. A shared text is counted at each drop: ten cells letting go
// of one "0.00" add 40, which is why the count can pass the number of characters stored.
void ReportTable::dropText(CellRef& cell)
{
    if (cell.length == kLong) {
        // The string is emptied but its place in the list stays, since other cells name theirs by
        // index; compactTexts closes the gaps.
        longTexts_[cell.at].clear();
    } else {
        deadChars_ += cell.length;
    }
    cell.at = 0;
    cell.length = 0;
}

// Gives the cell a text by the first way that fits: empty, over its own characters, as a long
// text, shared with a recent one of the column, or as new characters in the blocks. The column
// serves only the search among recent texts. The cell's look is untouched.
void ReportTable::storeText(CellRef& cell, int column, QStringView text)
{
    const size_t n = static_cast<size_t>(text.size());
    if (n == 0) {
        dropText(cell);
        return;
    }
    // A text no longer than the cell's own, which no other cell shows, takes its place.
    if (cell.length != kLong && !(cell.at & kShared) && n <= cell.length) {
        // memmove, because the text may be a view of the very characters it replaces, such as the
        // end of the cell's own text.
        std::memmove(const_cast<char16_t*>(charsOf(cell)), text.utf16(), n * sizeof(char16_t));
        deadChars_ += cell.length - n;
        cell.length = static_cast<quint16>(n);
        return;
    }
    if (n >= kLongText) {
        dropText(cell);
        cell.at = static_cast<quint32>(longTexts_.size());
        cell.length = kLong;
        longTexts_.push_back(text.toString());
        return;
    }
    Recent* recent = nullptr;
    quint32 hash = 0;
    if (n <= kShortText && column >= 0 && static_cast<size_t>(column) < columns_.size()) {
        hash = textHash(text);
        // The low six bits of the hash pick one of the column's 64 places: column 3 with a hash
        // ending in 5 uses 3 * 64 + 5 = 197. A newer text simply replaces the one there.
        recent = &recent_[(static_cast<size_t>(column) << kRecentBits) | (hash & ((1u << kRecentBits) - 1))];
        // An equal hash is not proof, so the characters are compared too. An unused place has
        // length 0 and cannot match, as n is at least 1 here.
        if (recent->length == n && recent->hash == hash &&
            std::equal(text.utf16(), text.utf16() + n, chars_[recent->at >> kTextBits].chars.get() + (recent->at & (kTextBlock - 1)))) {
            dropText(cell);
            cell.at = recent->at | kShared;
            cell.length = static_cast<quint16>(n);
            compactIfDead();
            return;
        }
    }
    // A text of this table's own may move as its block grows: it is copied first.
    if (!chars_.empty() && text.utf16() >= chars_.back().chars.get() && text.utf16() < chars_.back().chars.get() + chars_.back().size) {
        // The copy lies outside the blocks, so the second call passes this test and goes on to
        // store it.
        const QString copy = text.toString();
        storeText(cell, column, copy);
        return;
    }
    // Before roomFor, which overwrites the cell's length: the old characters could not be counted
    // after it. If roomFor throws, the cell is left empty.
    dropText(cell);
    std::copy(text.utf16(), text.utf16() + n, roomFor(cell, n));
    if (recent) {
        *recent = {hash, cell.at, static_cast<quint16>(n)};
        // The first writer is marked as well. Later cells may name these characters through the
        // recent entry, and a shorter text written over them here would change those cells too.
        cell.at |= kShared;
    }
    compactIfDead();
}

// With 200,000 characters used and 10,000 cells, compaction waits until more than 105,000 are
// dead. It moves characters, so views and positions taken before the call no longer hold after it.
void ReportTable::compactIfDead()
{
    // Cells that share their text count it dead each as they drop it: the cells' count keeps a
    // table whose texts are few from being compacted over and over.
    if (deadChars_ > kLongText && deadChars_ * 2 > usedChars_ + cells_.size())
        compactTexts();
}

// Where n new characters of the cell go, at the end of the last block (a new block when they
// do not fit); the cell then names them. n is below kLongText.
char16_t* ReportTable::roomFor(CellRef& cell, size_t n)
{
    if (chars_.empty() || chars_.back().size + n > kTextBlock) {
        if (chars_.size() >= kTextBlocks)
            throw std::length_error("The report table holds more text than it can address.");
        // Later blocks are made at full size at once; only the first may start small, with room
        // for n if that is more than 4096.
        chars_.emplace_back(chars_.empty() ? std::max(kFirstTextBlock, n) : kTextBlock);
    }
    TextBlock& block = chars_.back();
    // Only the first block grows, doubling, while the table is small.
    if (block.size + n > block.room) {
        size_t room = block.room;
        while (room < block.size + n)
            room *= 2;
        // The limit still leaves enough room, since a text that would take the block past
        // kTextBlock got a new block above. Cells need no change when the block grows: they hold
        // offsets, not pointers.
        TextBlock grown(std::min(room, kTextBlock));
        std::copy(block.chars.get(), block.chars.get() + block.size, grown.chars.get());
        grown.size = block.size;
        block = std::move(grown);
    }
    const size_t at = block.size;
    block.size += n;
    cell.at = static_cast<quint32>(((chars_.size() - 1) << kTextBits) + at);
    cell.length = static_cast<quint16>(n);
    usedChars_ += n;
    return block.chars.get() + at;
}

// Writes the figure into a buffer on the stack and stores it from there; when NumberChars gives 0,
// the text comes from NumberText as a string.
void ReportTable::setNumber(int r, int c, double value, int decimals)
{
    CellRef& cell = cellAt(r, c);
    char buf[48];
    double unused = 0;
    if (const int n = mdlMain::NumberChars(value, std::max(0, decimals), buf, &unused)) {
        char16_t wide[48];
        // Through unsigned char, so that a byte above 0x7F is not sign-extended: 0xA0 stays 0x00A0
        // and does not become 0xFFA0.
        for (int i = 0; i < n; ++i)
            wide[i] = static_cast<unsigned char>(buf[i]);
        storeText(cell, c, QStringView(wide, n));
    } else {
        storeText(cell, c, mdlMain::NumberText(value, decimals));
    }
}

// Texts written over many times leave their old characters behind: the live ones are copied
// into fresh blocks once the dead are as many, each text its column shows often once again.
void ReportTable::compactTexts()
{
    std::vector<TextBlock> old;
    // The old blocks and long texts live on in these locals until the end, since the views below
    // read from them while new blocks fill.
    old.swap(chars_);
    std::vector<QString> oldLong;
    oldLong.swap(longTexts_);
    // Recent entries hold positions in the old blocks, so they must go before the first text is
    // stored again.
    std::fill(recent_.begin(), recent_.end(), Recent{});
    deadChars_ = usedChars_ = 0;
    const size_t columns = std::max<size_t>(1, columns_.size());
    for (size_t i = 0; i < cells_.size(); ++i) {
        CellRef& cell = cells_[i];
        if (cell.length == 0)
            continue;
        const quint32 at = cell.at & ~kShared;
        const QStringView was = cell.length == kLong ? QStringView(oldLong[cell.at])
                                                     : QStringView(old[at >> kTextBits].chars.get() + (at & (kTextBlock - 1)), cell.length);
        // Emptied before storing, as the old position means nothing in the new blocks: otherwise
        // storeText would write over it or count it dead. With the dead count at 0, storeText does
        // not start another compaction from in here.
        cell.at = 0;
        cell.length = 0;
        storeText(cell, static_cast<int>(i % columns), was);
    }
}

void ReportTable::setText(int r, int c, QStringView text)
{
    storeText(cellAt(r, c), c, text);
}

void ReportTable::setText(int r, int first, int last, QStringView text)
{
    if (first > last)
        return;
    // Both ends are checked before anything is written, so a bad range throws with the row
    // unchanged; the cells between then need no check.
    cellAt(r, first);
    cellAt(r, last);
    CellRef& lead = cells_[cellIndex(r, first)];
    storeText(lead, first, text);
    if (lead.length == 0 || lead.length == kLong) {
        // Empty, or a text kept on its own: each cell as setText leaves it.
        const QString whole = lead.length == 0 ? QString() : longTexts_[lead.at];
        for (int c = first + 1; c <= last; ++c)
            storeText(cells_[cellIndex(r, c)], c, whole);
        return;
    }
    // The other cells only take over the lead's position and length. dropText never compacts, so
    // lead.at stays good through the loop.
    for (int c = first + 1; c <= last; ++c) {
        CellRef& cell = cells_[cellIndex(r, c)];
        dropText(cell);
        // Characters shown by more than one cell are never written over.
        lead.at |= kShared;
        cell.at = lead.at;
        cell.length = lead.length;
    }
}

// The reference points into looks_, which may move when a new look is added: copy the style if the
// table is styled while it is in use. Outside the table it gives the default look, where setStyle
// throws.
const CellStyle& ReportTable::style(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= columnCount())
        return kNoStyle;
    return looks_[cells_[cellIndex(r, c)].look];
}

StyleEdit ReportTable::style(int r, int c) { return StyleEdit(*this, r, c); }

// Gives the number of an equal look or adds the look at the end. Looks are never taken out again,
// so a number once given to a cell stays right.
quint32 ReportTable::lookNumber(const CellStyle& s)
{
    if (s.isDefault())
        return 0;
    // Neighbouring cells often look alike, so the last look found is tried before any search.
    if (lastLook_ != 0 && looks_[lastLook_] == s)
        return lastLook_;
    if (looks_.size() <= kFewLooks) {
        for (quint32 i = 1; i < looks_.size(); ++i)
            if (looks_[i] == s)
                return lastLook_ = i;
    } else {
        const auto [from, to] = lookIndex_.equal_range(hashOf(s));
        for (auto it = from; it != to; ++it)
            if (looks_[it->second] == s)
                return lastLook_ = it->second;
    }
    if (looks_.size() >= kLooks)
        throw std::length_error("The report uses more looks than a table can keep.");
    looks_.push_back(s);
    const auto made = static_cast<quint32>(looks_.size() - 1);
    // At the 17th entry the search changes over to the hash, so all looks up to now are indexed,
    // the new one with them; after that each new look adds only itself.
    if (looks_.size() == kFewLooks + 1) {
        for (quint32 i = 1; i < looks_.size(); ++i)
            lookIndex_.emplace(hashOf(looks_[i]), i);
    } else if (looks_.size() > kFewLooks + 1) {
        lookIndex_.emplace(hashOf(s), made);
    }
    return lastLook_ = made;
}

void ReportTable::setStyle(int r, int c, const CellStyle& style)
{
    CellRef& cell = cellAt(r, c);
    cell.look = static_cast<quint16>(lookNumber(style));
}

void ReportTable::setStyle(int r, int first, int last, const CellStyle& style)
{
    if (first > last)
        return;
    // As for texts, both ends are checked first, so a bad range changes no cell.
    cellAt(r, first);
    cellAt(r, last);
    const auto look = static_cast<quint16>(lookNumber(style));
    for (int c = first; c <= last; ++c)
        cells_[cellIndex(r, c)].look = look;
}

int ReportTable::addRow()
{
    rows_.emplace_back();
    cells_.resize(cells_.size() + columns_.size());
    return rowCount() - 1;
}

// The place is clamped: a negative one means 0, and rowCount() or more appends. The new cells are
// all zero, that is, empty and in the grid's own look.
void ReportTable::insertRow(int r)
{
    r = std::clamp(r, 0, rowCount());
    rows_.insert(static_cast<size_t>(r), 1);
    cells_.insert(cellIndex(r, 0), columns_.size());
    shiftPictures(r, 1);
}

// The heading row cannot be removed, and a row that does not exist is passed over without an
// error.
void ReportTable::removeRow(int r)
{
    if (r <= 0 || r >= rowCount())
        return;
    for (int c = 0; c < columnCount(); ++c)
        dropText(cells_[cellIndex(r, c)]);
    rows_.erase(static_cast<size_t>(r), 1);
    cells_.erase(cellIndex(r, 0), columns_.size());
    // Taken out before the shift, or a picture of the removed row would stay and show in the row
    // that moves up.
    for (int c = 0; c < columnCount(); ++c)
        pictures_.erase({r, c});
    shiftPictures(r + 1, -1);
}

const CellPicture* ReportTable::picture(int r, int c) const
{
    const auto at = pictures_.find({r, c});
    return at == pictures_.end() ? nullptr : &at->second;
}

void ReportTable::setPicture(int r, int c, CellPicture picture)
{
    cellAt(r, c);  // a cell outside the table is refused as a text would be
    if (!picture.image || picture.image->isNull())
        pictures_.erase({r, c});
    else
        pictures_[{r, c}] = std::move(picture);
}

// The row is part of the map's key, so the map is built anew. After inserting at row 3, a picture
// at row 3 goes to row 4 and one at row 2 stays.
void ReportTable::shiftPictures(int fromRow, int by)
{
    if (pictures_.empty())
        return;
    std::map<std::pair<int, int>, CellPicture> moved;
    for (auto& [cell, p] : pictures_)
        moved[{cell.first >= fromRow ? cell.first + by : cell.first, cell.second}] = std::move(p);
    pictures_ = std::move(moved);
}

// The range is cut to the rows the other table has. Texts go through storeText, so repeated ones
// are shared in this table too; pictures share their image with the source.
void ReportTable::appendRows(const ReportTable& from, int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, from.rowCount() - 1);
    const int columns = std::min(columnCount(), from.columnCount());
    // The other table's looks by their numbers there.
    std::vector<qint64> looks(from.looks_.size(), -1);
    // Look 0 is the default in both tables. The others start at -1 and get their number here when
    // first met, so each look is searched for once, not once per cell.
    looks[0] = 0;
    for (int r = first; r <= last; ++r) {
        const int to = addRow();
        rows_[static_cast<size_t>(to)] = from.rows_[static_cast<size_t>(r)];
        for (int c = 0; c < columns; ++c)
            if (const CellPicture* p = from.picture(r, c))
                pictures_[{to, c}] = *p;
        for (int c = 0; c < columns; ++c) {
            const CellRef& source = from.cells_[from.cellIndex(r, c)];
            CellRef& cell = cells_[cellIndex(to, c)];
            if (source.length != 0)
                storeText(cell, c, from.textView(r, c));
            if (looks[source.look] < 0)
                looks[source.look] = lookNumber(from.looks_[source.look]);
            cell.look = static_cast<quint16>(looks[source.look]);
        }
    }
}

ReportTable ReportTable::slice(int first, int last) const
{
    ReportTable out;
    out.title = title;
    out.kind = kind;
    out.helpContext = helpContext;
    out.viewWidth = viewWidth;
    out.backColor = backColor;
    out.gridColor = gridColor;
    out.gridColorFixed = gridColorFixed;
    out.wordWrap = wordWrap;
    out.fixedRows = fixedRows;
    out.bands = bands;
    // Lays out the cells and recent places for the heading row; the assignment after it then
    // brings the columns' own widths and alignments.
    out.setColumnCount(columnCount());
    out.columns_ = columns_;
    out.rows_[0] = rows_[0];
    for (int c = 0; c < columnCount(); ++c) {
        out.setText(0, c, textView(0, c));
        out.setStyle(0, c, style(0, c));
    }
    // The heading row is already there, so first is normally 1 or more: 0 would add it again as an
    // ordinary row.
    out.appendRows(*this, first, last);
    return out;
}

void ReportTable::swapColumns(int a, int b)
{
    if (a == b || a < 0 || b < 0 || a >= columnCount() || b >= columnCount())
        return;
    std::swap(columns_[static_cast<size_t>(a)], columns_[static_cast<size_t>(b)]);
    // Only the cells change places; their characters stay. The recent texts are not swapped, which
    // does no harm: an entry still names the characters it was made for, and they are compared
    // before use.
    for (int r = 0; r < rowCount(); ++r)
        std::swap(cells_[cellIndex(r, a)], cells_[cellIndex(r, b)]);
    std::map<std::pair<int, int>, CellPicture> moved;
    for (auto& [cell, p] : pictures_)
        moved[{cell.first, cell.second == a ? b : cell.second == b ? a : cell.second}] = std::move(p);
    pictures_ = std::move(moved);
}

void ReportTable::moveColumn(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= columnCount() || to >= columnCount())
        return;
    // Takes one element to its new place and closes the gap. Of A B C D, moving 0 to 2 gives B C A
    // D, and moving 2 to 0 gives C A B D.
    const auto rotate = [&](auto first) {
        if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else
            std::rotate(first + to, first + from, first + from + 1);
    };
    rotate(columns_.begin());
    // Each row's cells are rotated in this one buffer and written back, so no memory is asked for
    // row by row.
    std::vector<CellRef> line(columns_.size());
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c)
            line[static_cast<size_t>(c)] = cells_[cellIndex(r, c)];
        rotate(line.begin());
        for (int c = 0; c < columnCount(); ++c)
            cells_[cellIndex(r, c)] = line[static_cast<size_t>(c)];
    }
    std::map<std::pair<int, int>, CellPicture> moved;
    for (auto& [cell, p] : pictures_) {
        // Pictures follow the same rule as rotate: for a move from 0 to 2, column 0 becomes 2, 1
        // becomes 0, 2 becomes 1, and 3 stays.
        int c = cell.second;
        if (c == from)
            c = to;
        else if (from < to && c > from && c <= to)
            --c;
        else if (from > to && c >= to && c < from)
            ++c;
        moved[{cell.first, c}] = std::move(p);
    }
    pictures_ = std::move(moved);
}

// "<Name|>Amount|Notes" captions three columns and aligns the first two; Notes keeps the alignment
// it had. Columns beyond the captions are left alone, and the count never shrinks. An empty part
// clears its column's caption.
void ReportTable::setFormatString(const QString& format)
{
    const QStringList parts = format.split(u'|');
    if (parts.size() > columnCount())
        setColumnCount(static_cast<int>(parts.size()));
    for (int c = 0; c < parts.size(); ++c) {
        QString caption = parts[c];
        if (!caption.isEmpty() && (caption[0] == u'<' || caption[0] == u'>' || caption[0] == u'^')) {
            column(c).align = caption[0];
            // A mark places the text in the middle of its cell, as the grid's format does.
            column(c).printAlign = caption[0] == u'<' ? 1 : caption[0] == u'^' ? 4 : 7;
            // One mark only: a second one stays as part of the caption.
            caption.remove(0, 1);
        }
        setCaption(c, caption);
    }
}

QString ReportTable::toText() const
{
    QStringList out;
    out << QStringLiteral("title: %1").arg(oneLine(title));
    out << QStringLiteral("kind: %1").arg(oneLine(kind));
    // The heading row is left out of the count, as its texts appear in the column lines.
    QString grid = QStringLiteral("columns: %1, rows: %2, fixed rows: %3").arg(columnCount()).arg(rowCount() - 1).arg(fixedRows);
    // This and the settings after it are written only when set, so a table that does not use them
    // has nothing about them in its text.
    if (bands.size() > 1) {
        QStringList b;
        for (const int n : bands)
            b << QString::number(n);
        grid += QStringLiteral(", bands: %1").arg(b.join(u'+'));
    }
    if (backColor)
        grid += QStringLiteral(", back colour: %1").arg(ColorName(*backColor));
    if (wordWrap)
        grid += QStringLiteral(", word wrap");
    if (fixedCols > 0)
        grid += QStringLiteral(", fixed columns: %1").arg(fixedCols);
    if (mergeCells > 0)
        grid += QStringLiteral(", merge cells: %1").arg(mergeCells);
    out << grid;
    for (int c = 0; c < columnCount(); ++c) {
        const Column& col = column(c);
        QString line = QStringLiteral("column %1: %2%3 width %4").arg(c).arg(col.align).arg(oneLine(caption(c))).arg(col.width);
        line += marks(style(0, c));
        if (col.hidden)
            line += QStringLiteral(" hidden");
        if (col.merge)
            line += QStringLiteral(" merge");
        if (!variantText(col.colData).isEmpty())
            line += QStringLiteral(" data %1").arg(oneLine(variantText(col.colData)));
        out << line;
    }
    for (int r = 1; r < rowCount(); ++r) {
        const Row& settings = row(r);
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells << marks(style(r, c)) + oneLine(text(r, c));
        // A bar inside a cell is escaped by oneLine, so a plain " | " always parts two cells.
        QString line = QString::number(r) + QStringLiteral(": ") + cells.join(QStringLiteral(" | "));
        if (settings.height >= 0)
            line += QStringLiteral("  [height %1]").arg(settings.height);
        if (settings.merge)
            line += QStringLiteral("  [merge]");
        if (!variantText(settings.rowData).isEmpty())
            line += QStringLiteral("  [data %1]").arg(oneLine(variantText(settings.rowData)));
        out << line;
    }
    return out.join(u'\n') + u'\n';
}

}  // namespace reports
