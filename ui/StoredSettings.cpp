/*
 * Reads and writes each setting through a QSettings object made for that one call, under the key
 * from the setting's row.
 */
#include "StoredSettings.h"

#include <QSettings>

namespace StoredSettings {

QString Key(Setting setting)
{
    return QLatin1String(RowOf(setting).desktopKey);
}

bool IsOn(Setting setting)
{
    // Only this read has a fallback, the row's onAtFirst.
    return QSettings().value(Key(setting), RowOf(setting).onAtFirst).toBool();
}

void SetOn(Setting setting, bool on)
{
    QSettings().setValue(Key(setting), on);
}

QVariant Value(Setting setting)
{
    return QSettings().value(Key(setting));
}

void SetValue(Setting setting, const QVariant &value)
{
    QSettings().setValue(Key(setting), value);
}

void Remove(Setting setting)
{
    QSettings().remove(Key(setting));
}

} // namespace StoredSettings
