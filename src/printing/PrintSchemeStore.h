#pragma once
// The stored print schemes of both bill engines: a scheme's tblPrintScheme row written, copied
// under a new name, deleted, and the scheme restored to its built-in text. Every change needs the
// edit right of the scheme's voucher type and is logged. The text templates and the graphical
// schemes differ only in their SchemeFormat and in how they compose and reload a scheme.

#include "core/db/Connections.h"

#include <QString>
#include <functional>

namespace printing {

// What a delete or a print asks of the window afterwards.
enum class AfterAction { None, CloseWindow };

// What tells the two kinds of stored scheme apart.
struct SchemeFormat {
    bool textMode = false;  // BlnDoS of the rows written
    QString form;           // the window the user log names
    QString noun;           // the log's "<noun> deleted", "<noun> restored", ...
    bool blankNameIsLoaded = false;  // a delete with an empty name box deletes the loaded scheme
    bool deleteAsksNoFirst = false;  // Enter answers No to the delete question
    bool anyUser = false;  // no right guards the schemes (the label schemes, whose windows every user opens)
};

// The settings boxes a scheme row holds in columns of their own beside its text.
struct SchemeColumnBoxes {
    QString& charWidth;     // CharWidthSerialNo
    bool& showSerial;       // BlnShowSerialNo
    bool& showDescription;  // BlnShowDescription
};

class PrintSchemeStore {
public:
    virtual ~PrintSchemeStore() = default;

    // Deletes the scheme named in txtSave once the user agrees; a built-in scheme or an unknown
    // name stays, and the user is told. Deleting the loaded scheme closes the window.
    AfterAction cmdSchemeDelete_Click();
    // Puts the built-in scheme in the window (not stored) once the user agrees; asked by the
    // user (byUser), it needs the edit right and the user's password, and is logged.
    bool cmdRestore_Click(bool byUser);
    // The three stored pieces of a scheme text (kSchemePiece characters each); false when it is
    // longer than kLargestScheme.
    static bool SplitSchemeText(const QString& text, QString& p1, QString& p2, QString& p3);
    static constexpr int kSchemePiece = 4999;
    static constexpr int kLargestScheme = 3 * kSchemePiece;

    QString MVchType, MstrSchemeName;
    QString txtSave;     // the scheme-name box
    QString rightsKey;   // the voucher type whose edit right guards scheme changes; empty: MVchType
    // CtlPassed: the calling window's scheme list; told of names added and taken out.
    std::function<void(const QString&)> schemeAdded, schemeRemoved;
    // The user's password asked before a restore (frmPassword); true when it matched.
    std::function<bool()> passwordPrompt;

protected:
    explicit PrintSchemeStore(SchemeFormat format) : format_(std::move(format)) {}
    PrintSchemeStore(const PrintSchemeStore&) = default;
    PrintSchemeStore(PrintSchemeStore&&) = default;
    PrintSchemeStore& operator=(const PrintSchemeStore&) = default;
    PrintSchemeStore& operator=(PrintSchemeStore&&) = default;

    bool mayChangeSchemes() const;
    // The stored text of name ("" without a row or while its row holds none), the row's other
    // columns put in their boxes. Throws DbError.
    QString readScheme(const QString& name);
    // Writes text under name, logged as "<noun> <verb>"; false, with the user
    // told, when the text is too long to store. Throws DbError, nothing written then.
    bool writeScheme(const QString& name, const QString& text, const QString& verb);
    // writeScheme with a failure of the database shown to the user.
    bool storeScheme(const QString& name, const QString& text, const QString& verb);
    // "Save as": text written under name, which the window then shows and its caller's list gains;
    // false, with the user told, when the name is taken or the write failed.
    bool copyScheme(const QString& name, const QString& text, const QString& verb);
    // A row that only reserves name (its text is kept elsewhere), logged as "<noun> <verb>"; false,
    // with the user told, when the name is taken or the write failed.
    bool reserveName(const QString& name, const QString& verb);

    // The built-in scheme of the type and name into the window; false when there is none.
    virtual bool restoreBuiltIn() = 0;
    virtual SchemeColumnBoxes columnBoxes() = 0;

    sd::CompanyDb db_;

private:
    QString label(const QString& name) const;

    SchemeFormat format_;
};

}  // namespace printing
