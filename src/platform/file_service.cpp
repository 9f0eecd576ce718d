#include "platform/file_service.h"

#include "platform/services.h"
#include "platform/write_all.h"

namespace zet {

const FileService kHostFiles = {.open = HostOpenDos,
                                .create = HostCreateOutput,
                                .write = WriteAll,
                                .stat = HostStatDos,
                                .find = HostFindDos,
                                .findNames = HostFindNamesDos,
                                .erase = HostEraseDos,
                                .rename = HostRenameDos,
                                .lockedByAnother = LockedByAnotherWriter,
                                .readDirectory = HostReadDirectory,
                                .createWork = HostCreateWork,
                                .syncFile = HostSyncFile,
                                .startWriteback = HostStartWriteback,
                                .syncFileSystem = HostSyncFileSystem,
                                .syncDirectory = HostSyncDirectory,
                                .replace = HostReplace,
                                .keepSecondName = HostKeepSecondName};

PlatformServices services;

}  // namespace zet
