#include "platform/file_service.h"

#include "platform/services.h"
#include "platform/write_all.h"

namespace zet {

const FileService kHostFiles = {HostOpenDos,        HostCreateOutput,   WriteAll,          HostStatDos,
                                HostFindDos,        HostFindNamesDos,   HostEraseDos,      HostRenameDos,
                                LockedByAnotherWriter, HostCreateWork,  HostSyncFile,      HostStartWriteback,
                                HostSyncFileSystem, HostSyncDirectory,  HostReplace};

PlatformServices services;

}  // namespace zet
