// The application object of the construction-order probe, in a file of its
// own as in the program, defined the way the program defines it.
#include "Framework.h"
#include "OrderProbeLog.h"

class COrderProbeApp : public CWinApp {
public:
    COrderProbeApp() { LogStep("construct theApp"); }
    ~COrderProbeApp() override { LogStep("destroy theApp"); }
    BOOL InitInstance() override {
        LogStep("InitInstance");
        return FALSE;
    }
};

ZLV_APPLICATION_OBJECT COrderProbeApp theApp;
