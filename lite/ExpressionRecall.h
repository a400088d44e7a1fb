#pragma once
// The expressions calculated in this run, recalled into the input line with Up
// and Down as in a console: Up steps to older ones, Down back to newer ones and,
// past the newest, to the line that was being typed before the first Up.
#include <QString>
#include <QStringList>

#include <optional>

class ExpressionRecall {
  public:
    // Remembers `expression` as the newest (not twice in a row, not when blank)
    // and starts the next recall from the newest again.
    void Add(const QString& expression);

    // The text Up puts into the input line, which holds `typing` now; nothing
    // when there is no older expression.
    std::optional<QString> Older(const QString& typing);
    // The text Down puts into the input line; nothing when already past the
    // newest.
    std::optional<QString> Newer();

    // Leaves the recall: the next Up starts from the newest.
    void Reset();

  private:
    QStringList Expressions; // oldest first
    qsizetype Position = 0;  // the one shown; Expressions.size(): the typed line
    QString Typing;          // the line being typed when the recall began
};
