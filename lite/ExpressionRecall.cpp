/*
 * Moves a cursor over the remembered expressions: Add and Reset set it one past the newest, Older
 * moves it down, and Newer moves it back up.
 */
#include "ExpressionRecall.h"

void ExpressionRecall::Add(const QString& expression) {
    const QString kept = expression.trimmed();
    if (!kept.isEmpty() && (Expressions.isEmpty() || Expressions.back() != kept))
        Expressions.append(kept);
    Reset();
}

std::optional<QString> ExpressionRecall::Older(const QString& typing) {
    if (Position == 0)
        return std::nullopt;
    // Only the first Up from the typed line saves it, so later Ups keep it for Newer to return.
    if (Position == Expressions.size())
        Typing = typing;
    return Expressions.at(--Position);
}

std::optional<QString> ExpressionRecall::Newer() {
    if (Position == Expressions.size())
        return std::nullopt;
    ++Position;
    return Position == Expressions.size() ? Typing : Expressions.at(Position);
}

void ExpressionRecall::Reset() {
    Position = Expressions.size();
    Typing.clear();
}
