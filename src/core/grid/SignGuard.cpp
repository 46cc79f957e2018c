/*
 * Keeps negative text out of a line editor while a caller's condition holds. guardSign wraps the
 * editor's current validator in one that checks the sign first and passes other text on to the
 * wrapped one. The condition is asked at each validation, so the answer can change while the
 * validator stays installed.
 */
#include "core/grid/SignGuard.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace GridCellEditor::detail {

namespace {

class SignValidator : public QValidator {
public:
    SignValidator(QLineEdit* editor, std::function<bool()> refusing)
        : QValidator(editor), inner_(editor->validator()), refusing_(std::move(refusing))
    {
        setObjectName(QStringLiteral("sdGridSignGuard"));
    }
    State validate(QString& input, int& pos) const override
    {
        if (refusing_() && negativeText(input))
            return Invalid;
        return inner_ ? inner_->validate(input, pos) : Acceptable;
    }
    void fixup(QString& input) const override
    {
        if (inner_)
            inner_->fixup(input);
    }

private:
    // Becomes null if the wrapped validator is destroyed; other text is then accepted.
    QPointer<const QValidator> inner_;
    std::function<bool()> refusing_;
};

}  // namespace

bool negativeText(const QString& text)
{
    return text.trimmed().startsWith(u'-');
}

void guardSign(QLineEdit* editor, std::function<bool()> refusing)
{
    const QValidator* now = editor->validator();
    // A second call would otherwise wrap the guard in another guard.
    if (now && now->objectName() == QLatin1String("sdGridSignGuard"))
        return;
    editor->setValidator(new SignValidator(editor, std::move(refusing)));
}

}  // namespace GridCellEditor::detail
