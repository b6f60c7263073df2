// Orvanta: warnings for measurements that are probably typed wrongly.
#include "measure/measurecheck.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <array>

namespace measurecheck {

namespace {

// For a range of 300–500 mm, a value below 180 or above 800 is far outside.
constexpr double lowFactor = 0.6;
constexpr double highFactor = 1.6;
// For a half field ranging over 300–500 mm, a value of 1000 exceeds 600 and its half, 500, lies
// within 270–550, so it counts as a full girth.
constexpr double fullGirthFactor = 1.2;
constexpr double halfTolerance = 0.1;

// Pairs (larger, smaller) that hold for every standard body.
struct Relation
{
    const char *larger;
    const char *smaller;
};
// A pair is checked only when both keys are present and both values are positive.
constexpr std::array<Relation, 7> relations{{
    {"Cb", "Ct"},            // half hip, half waist
    {"Dbb", "Dbk"},          // waist to floor, waist to knee
    {"Vlt", "Vkt"},          // waist height, knee height
    {"Dbb", "Dn"},           // side length, inside leg
    {"Dr", "Drdol"},         // sleeve length, to the elbow
    {"Du_platya", "Dst"},    // dress length, back waist length
    {"Dpt", "Vg"},           // front waist length, bust height
}};

QString cm(double millimetres)
{
    // Converts millimetres to centimetres and formats them with 5 significant digits in the user's
    // locale, so 1234 mm becomes 123.4 with the locale's decimal separator.
    return QLocale().toString(millimetres / 10.0, 'g', 5);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("measurecheck", text);
}

} // namespace

// Collects the min and max of each key over all samples. A key that appears in only some samples
// still gets a range from those samples.
QMap<QString, FieldRange> rangesFrom(const QVector<FieldValues> &samples)
{
    QMap<QString, FieldRange> ranges;
    QSet<QString> unusable;
    for (const FieldValues &sample : samples) {
        for (auto it = sample.cbegin(); it != sample.cend(); ++it) {
            // The negated test also counts NaN as unusable; one such sample takes the key's range
            // away.
            if (!(it.value() > 0))
                unusable.insert(it.key());
            auto r = ranges.find(it.key());
            if (r == ranges.end()) {
                ranges.insert(it.key(), FieldRange{it.value(), it.value()});
                continue;
            }
            r->min = std::min(r->min, it.value());
            r->max = std::max(r->max, it.value());
        }
    }
    // Drops the unusable keys and those whose value never changes (max equal to min). QMap::erase
    // returns the next iterator, which keeps the loop valid while removing.
    for (auto it = ranges.begin(); it != ranges.end();) {
        if (unusable.contains(it.key()) || !(it->max > it->min))
            it = ranges.erase(it);
        else
            ++it;
    }
    return ranges;
}

bool isHalfGirth(const QString &key)
{
    // Includes "Cg", which measure_c::keys() does not list.
    static const QSet<QString> half{
        QStringLiteral("Ct"),   QStringLiteral("Cb"),  QStringLiteral("Cg"),   QStringLiteral("Csh"),
        QStringLiteral("SHs"),  QStringLiteral("CENg"), QStringLiteral("SHpl"), QStringLiteral("SHn"),
    };
    return half.contains(key);
}

QList<Warning> check(const FieldValues &values, const QMap<QString, FieldRange> &ranges)
{
    QList<Warning> warnings;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const double v = it.value();
        const auto r = ranges.constFind(it.key());
        // A key with no range, or a value of 0 or less, gets no range warning.
        if (r == ranges.cend() || !(v > 0))
            continue;
        const bool halfInRange = v / 2 >= r->min * (1 - halfTolerance) && v / 2 <= r->max * (1 + halfTolerance);
        // FullGirth is tested first, and the else means each key gets at most one range warning: a
        // half-field value twice the usual reports FullGirth even when it is also above 1.6 times
        // the max.
        if (isHalfGirth(it.key()) && v > r->max * fullGirthFactor && halfInRange)
            warnings.append(Warning{Warning::FullGirth, it.key(), v, *r, QString(), 0});
        else if (v < r->min * lowFactor || v > r->max * highFactor)
            warnings.append(Warning{Warning::FarOutside, it.key(), v, *r, QString(), 0});
    }
    for (const Relation &rel : relations) {
        const QString larger = QLatin1String(rel.larger);
        const QString smaller = QLatin1String(rel.smaller);
        // Checking presence first keeps a missing key from being read as 0.
        if (!values.contains(larger) || !values.contains(smaller))
            continue;
        const double big = values.value(larger);
        const double small = values.value(smaller);
        // Equal values give no warning; only a strictly smaller "larger" value does.
        if (big > 0 && small > 0 && big < small)
            warnings.append(Warning{Warning::Relation, larger, big, ranges.value(larger), smaller, small});
    }
    return warnings;
}

QString describe(const Warning &w, const std::function<QString(const QString &)> &name)
{
    switch (w.kind) {
    case Warning::FullGirth:
        return tr("%1: %2 cm is about twice the usual %3–%4 cm. The field takes half the girth: "
                  "probably the full girth was typed (half of it is %5 cm).")
            .arg(name(w.key), cm(w.value), cm(w.usual.min), cm(w.usual.max), cm(w.value / 2));
    case Warning::Relation:
        return tr("%1 (%2 cm) is smaller than %3 (%4 cm), which rarely happens: "
                  "the two values are probably swapped or mistyped.")
            .arg(name(w.key), cm(w.value), name(w.otherKey), cm(w.otherValue));
    // FarOutside leaves the switch and uses the text below, so every kind returns a string.
    case Warning::FarOutside:
        break;
    }
    return tr("%1: %2 cm is far from the %3–%4 cm of the standard sizes. "
              "Check the value and that it is in centimetres.")
        .arg(name(w.key), cm(w.value), cm(w.usual.min), cm(w.usual.max));
}

} // namespace measurecheck
