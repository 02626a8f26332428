#pragma once

#include "Settings.h"

#include <QString>
#include <QVariant>

// The desktop's store of the program's settings (Settings.h): each in QSettings under its
// desktop key.
namespace StoredSettings {

QString Key(Setting setting);
// A switch as stored, else its value at first.
bool IsOn(Setting setting);
void SetOn(Setting setting, bool on);
// A text or a place as stored; an invalid QVariant until it is set.
QVariant Value(Setting setting);
void SetValue(Setting setting, const QVariant &value);
void Remove(Setting setting);

} // namespace StoredSettings
