#pragma once
// What the process does with memory it frees.
namespace zet {

/// Freed memory is kept for the next request instead of going back to the
/// host: the buffers of every list read and every file written (128 KiB
/// and more) come and go once an area, and each return and new request
/// costs the host a system call and a page fault for every page.
void KeepFreedMemory();

}  // namespace zet
