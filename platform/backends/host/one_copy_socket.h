// The one-copy channel between processes on one host: per program folder, one copy (the first to
// claim the folder) listens on a Unix domain socket; the others ask it, one line per connection,
// whether it has a window of a class and title ("find"), or to come to the front ("raise").
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/seam/host_services.h"

namespace device {

class OneCopySocket : public OneCopyChannel {
 public:
  // `onRaise` is called, on the listener's thread, when another copy asks this one to come to the front.
  explicit OneCopySocket(std::function<void()> onRaise);
  ~OneCopySocket() override;
  OneCopySocket(const OneCopySocket&) = delete;
  OneCopySocket& operator=(const OneCopySocket&) = delete;

  bool otherCopyHasWindow(const std::string& folderKey, const std::string* foldedClass,
                          const std::string* title) override;
  bool raiseOtherCopy(const std::string& folderKey) override;
  void publishWindows(const std::string& folderKey, const std::vector<CopyWindow>& windows) override;

  // The socket's path for a folder: in the user's private run folder, named by a hash of the key.
  static std::string socketPathFor(const std::string& folderKey);

 private:
  struct Listener;
  // Finds out, once per folder, whether this copy is the folder's first (it then listens) or another
  // copy already answers for it. The look and the start of listening are one step under a lock on the
  // private folder, so two copies started together cannot both find nobody. Without a private folder
  // (said once on stderr) the copy runs as if it were the only one.
  void claim(const std::string& folderKey);
  bool ask(const std::string& folderKey, const std::string& request);
  bool hasShownWindows();

  std::function<void()> onRaise_;
  std::string claimedKey_;
  bool isClaimed_ = false;
  bool isUsable_ = false;      // whether the private folder could be used at the last claim
  bool isProblemSaid_ = false;
  std::unique_ptr<Listener> listener_;  // set while this copy answers for claimedKey_
};

}  // namespace device
