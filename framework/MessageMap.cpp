#include "MessageMap.h"

#include "DC.h"

namespace zlv {
namespace {

// The message's context belongs to whoever sent the message: wrap it, never delete it.
class CBorrowedDC : public CDC {
public:
    explicit CBorrowedDC(HDC hDC) { Attach(hDC); }
    ~CBorrowedDC() override { Detach(); }
};

}  // namespace

LRESULT CallWithBorrowedDC(CCmdTarget* pTarget, HDC hDC, BOOL (*pfnCall)(CCmdTarget*, CDC*)) {
    CBorrowedDC dc(hDC);
    return pfnCall(pTarget, &dc);
}

}  // namespace zlv
