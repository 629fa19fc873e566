// Replaces a file's contents so that a crash, a full disk or a failed write never leaves it
// torn or empty: the bytes go to a temporary file in the same folder, which is flushed to disk
// and then renamed over the target. On any failure the temporary file is removed and the
// target keeps its old contents. A new file gets the permissions of a newly created file; an
// existing one keeps its own.
#pragma once

#include <string>

namespace MSXML {
namespace detail {

// 0, or the errno of the step that failed.
int replaceFile(const std::string& hostPath, const std::string& bytes);

}  // namespace detail
}  // namespace MSXML
