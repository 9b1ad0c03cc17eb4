// SPDX-License-Identifier: GPL-3.0-or-later
// The checked writer. Qt's QSaveFile is not used: in Qt 6.4 its commit()
// renames the temporary file into place even when the final flush of its
// buffer failed (a full disk, a file-size limit), and it ignores the
// result of syncing to disk, where quota and network file systems report
// their failures. The steps follow the pattern of rename(2) and fsync(2)
// in POSIX.1-2017: write, fsync, close, rename, fsync the folder.
#include "designfile/safe_write.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRandomGenerator>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunka {

namespace {

constexpr int TemporaryNameTries = 16;

QString reasonOf(int error)
{
    return qt_error_string(error);
}

// A hidden name beside the target that no file has yet, opened for writing;
// -1 with errno set when none can be made.
int createTemporary(const QString& folder, const QString& name, QByteArray& temporary)
{
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        const QString suffix =
            QString::number(QRandomGenerator::global()->bounded(0x1000000), 16).rightJustified(6, u'0');
        temporary = QFile::encodeName(folder + QStringLiteral("/.") + name + u'.' + suffix);
        // 0666 and the umask, as for any file the user creates.
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

// The folder's entry of the new name reaches the disk too. A file system
// that cannot sync a folder says EINVAL; its entries need no sync.
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

}  // namespace

std::optional<QString> WriteFileSafely(const QString& path, const QByteArray& bytes)
{
    const QFileInfo given(path);
    const QFileInfo target(given.isSymLink() ? given.symLinkTarget() : path);
    if (target.fileName().isEmpty())
        return reasonOf(EISDIR);
    const QString folder = target.path();
    const QByteArray targetName = QFile::encodeName(target.filePath());

    QByteArray temporary;
    const int fd = createTemporary(folder, target.fileName(), temporary);
    if (fd < 0)
        return reasonOf(errno);
    struct stat old {};
    bool done = ::stat(targetName.constData(), &old) != 0 || !S_ISREG(old.st_mode)
                || ::fchmod(fd, old.st_mode & 07777) == 0;
    done = done && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    // close() reports what a network file system did not say before.
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.constData(), targetName.constData()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.constData());
        return reasonOf(error);
    }
    // The new file is in place by now, but the disk may not hold its name:
    // that is told too.
    if (!syncFolder(folder))
        return reasonOf(errno);
    return std::nullopt;
}

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace velunka
