// Linked into every test program: before anything else runs, point the user's configuration,
// the registry stores and temporary files at the program's own sandbox under the build tree,
// so that no test ever reads or writes the real settings of whoever runs it.
// A child process that a test starts inherits the parent's choice (and any change the test
// made for it), because the sandbox is only set up once per process tree.
#include <cstdlib>

namespace {

__attribute__((constructor(101))) void enterTestSandbox() {
  if (std::getenv("VANTREL_TEST_SANDBOX")) return;
  setenv("VANTREL_TEST_SANDBOX", VANTREL_TEST_SANDBOX_DIR, 1);
  setenv("XDG_CONFIG_HOME", VANTREL_TEST_SANDBOX_DIR "/config", 1);
  setenv("VANTREL_REGISTRY", VANTREL_TEST_SANDBOX_DIR "/registry", 1);
  setenv("TMPDIR", VANTREL_TEST_SANDBOX_DIR "/tmp", 1);
}

}  // namespace
