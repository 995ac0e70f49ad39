// Stand-ins for the two service objects that the program defines, in this
// order, in a file other than the application object's.
#include "OrderProbeLog.h"

namespace {

class CMappedFileStandIn {
public:
    CMappedFileStandIn() { LogStep("construct g_MappedFile"); }
    ~CMappedFileStandIn() { LogStep("destroy g_MappedFile"); }
};

class CPeImageStandIn {
public:
    CPeImageStandIn() { LogStep("construct g_PeImage"); }
    ~CPeImageStandIn() { LogStep("destroy g_PeImage"); }
};

}  // namespace

CMappedFileStandIn g_MappedFile;
CPeImageStandIn g_PeImage;
