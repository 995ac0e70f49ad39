#pragma once
#include <map>
#include <memory>

// Non-owning wrapper objects for handles that no object of ours owns: the pen a
// device context held before ours, a dialog's checkbox, a window's system menu.
// Callers get a pointer and never delete it. A wrapper made while a message is
// being handled lives until the outermost message handler returns; one made
// outside any message lives until the program ends. Wrappers never release the
// handle they wrap.
namespace zlv {

class CTempMapBase {
public:
    // Called when the outermost message handler returns.
    static void PurgeMessageTemporaries();
    // Whether a window message is being handled right now (on this, the only UI thread).
    static bool InMessage();
    static void EnterMessage();
    static void LeaveMessage();

protected:
    CTempMapBase();
    ~CTempMapBase();
    virtual void Purge() = 0;

private:
    CTempMapBase* m_pNext;
};

template <class T, class H>
class CTempMap : public CTempMapBase {
public:
    // The wrapper of handle h, made on first request.
    static T* Get(H h) {
        static CTempMap s_map;
        auto it = s_map.m_entries.find(h);
        if (it == s_map.m_entries.end()) {
            std::unique_ptr<T> p(new T);
            p->AttachTemporary(h);
            it = s_map.m_entries.emplace(h, Entry{std::move(p), InMessage()}).first;
        }
        return it->second.pObject.get();
    }

private:
    struct Entry {
        std::unique_ptr<T> pObject;
        bool bInMessage;
    };

    ~CTempMap() { PurgeEntries(true); }
    void Purge() override { PurgeEntries(false); }
    void PurgeEntries(bool bAll) {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (bAll || it->second.bInMessage) {
                it->second.pObject->DetachTemporary();
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::map<H, Entry> m_entries;
};

}  // namespace zlv
