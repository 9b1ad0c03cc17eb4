// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a whole file in place, or nothing: the one way the program writes
// the files a user keeps (designs, PDF pages).
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

namespace velunka {

// Writes the bytes to a hidden temporary file beside `path` (".NAME.XXXXXX",
// created exclusively), syncs it to disk, and only then renames it over
// `path` and syncs the folder. Every step is checked: on any failure the
// temporary file is removed and whatever stood at `path` stays byte for
// byte; the result is then the system's reason, in the user's language.
// After a crash at most the hidden temporary file remains beside the old one.
// A symbolic link at `path` keeps pointing where it did: its target is
// replaced. A file that is replaced keeps its permissions.
[[nodiscard]] std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes);

// Called once at start: past a file-size limit (ulimit -f) the system then
// fails the write with EFBIG, which WriteFileSafely reports, instead of
// killing the program with SIGXFSZ and the design that was not yet saved.
void IgnoreFileSizeSignal();

}  // namespace velunka
