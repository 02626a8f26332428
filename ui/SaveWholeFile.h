#pragma once

class QByteArray;
class QString;

// Saves the bytes as the file at the path, whole or not at all (the file as it was stays when
// saving fails). Throws std::runtime_error with a message that says what went wrong and where.
void SaveWholeFile(const QString &path, const QByteArray &bytes);
