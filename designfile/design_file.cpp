// SPDX-License-Identifier: GPL-3.0-or-later
// Design files on disk.
#include "designfile/design_file.h"

#include "designfile/safe_write.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunka {

namespace {

constexpr QLatin1StringView DesignSuffix(".velunka");

DesignFileError fileError(DesignFileError::Kind kind, const QString& reason)
{
    DesignFileError error;
    error.kind = kind;
    error.reason = reason;
    return error;
}

DesignFileError notRegular(mode_t mode)
{
    using FileType = DesignFileError::FileType;
    DesignFileError error;
    error.kind = DesignFileError::Kind::NotRegularFile;
    error.fileType = S_ISFIFO(mode)                     ? FileType::Pipe
                     : S_ISSOCK(mode)                   ? FileType::Socket
                     : S_ISCHR(mode) || S_ISBLK(mode) ? FileType::Device
                                                        : FileType::Other;
    return error;
}

}  // namespace

// O_NONBLOCK, so that the open of a named pipe returns at once instead of
// waiting for a writer; what is no regular file is then refused by fstat.
DesignRead ReadDesignFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A socket cannot be opened at all (ENXIO): it is told by its kind.
        const int error = errno;
        struct stat status {};
        if (::stat(name.constData(), &status) == 0 && S_ISSOCK(status.st_mode))
            return notRegular(status.st_mode);
        return fileError(DesignFileError::Kind::CannotRead, qt_error_string(error));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return fileError(DesignFileError::Kind::CannotRead, qt_error_string(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        // A folder in Qt's own words, as QFile says them.
        if (S_ISDIR(status.st_mode))
            return fileError(DesignFileError::Kind::CannotRead,
                             QCoreApplication::translate("QIODevice", "file to open is a directory"));
        return notRegular(status.st_mode);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fileError(DesignFileError::Kind::CannotRead, file.errorString());
    }
    const QByteArray bytes = file.read(MaxDesignFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return fileError(DesignFileError::Kind::CannotRead, file.errorString());
    return ParseDesign(bytes);
}

std::optional<DesignFileError> WriteDesignFile(const QString& path, const DesignState& design)
{
    const QByteArray bytes = DesignJson(design);
    if (bytes.size() > MaxDesignFileSize) {
        DesignFileError error;
        error.kind = DesignFileError::Kind::DesignTooLarge;
        return error;
    }
    if (const std::optional<QString> reason = WriteFileSafely(path, bytes))
        return fileError(DesignFileError::Kind::CannotWrite, *reason);
    return std::nullopt;
}

QString WithDesignSuffix(const QString& path)
{
    if (path.endsWith(DesignSuffix, Qt::CaseInsensitive))
        return path;
    return path.endsWith(u'.') ? path + DesignSuffix.sliced(1) : path + DesignSuffix;
}

std::variant<QString, DesignFileError> DesignSavePath(const QString& name)
{
    const QString path = WithDesignSuffix(name);
    if (name.isEmpty() || name.endsWith(u'/') || QFileInfo(name).isDir() || QFileInfo(path).isDir())
        return fileError(DesignFileError::Kind::NotFileName, {});
    return path;
}

}  // namespace velunka
