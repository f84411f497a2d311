/*
 * Makes services on demand, finds them by type name and destroys them in the reverse of the order
 * in which they were finished. Resolve and ResolveAll lead to Instantiate, whose factory may look
 * up further services in turn. Start makes the entry points, Tick runs those already made, and
 * destruction ends tasks before it deletes anything.
 */
#include "engine/Core/Container.h"

#include "engine/Core/Format.h"
#include "engine/Core/Owner.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Container::Container(Container* parent) : m_Parent(parent) {
    AddInstance(*this);
}

// A dependency taken in a constructor is finished first and stands earlier in m_Made, so going
// from the back deletes its user before it.
Container::~Container() {
    EndTasks();
    while (!m_Made.empty()) {
        Service* service = m_Made.back();
        m_Made.pop_back();
        service->destroy(std::exchange(service->object, nullptr));
    }
}

void Container::Start() {
    // By index, since a factory may register more services and move the vector's storage.
    for (std::size_t index = 0; index < m_Services.size(); ++index) {
        if (m_Services[index]->asTickable) Instantiate(*m_Services[index]);
    }
    for (const std::string_view type : m_Eager) Require(type);
}

void Container::Tick() {
    for (std::size_t index = 0; index < m_Services.size(); ++index) {
        const Service& service = *m_Services[index];
        if (!service.asTickable || !service.object) continue;
        auto* tickable = static_cast<ITickable*>(service.asTickable(service.object));
        // An error from a tickable that is no Owner leaves Tick, and the services after it miss
        // this frame.
        if (service.asOwner)
            static_cast<Owner*>(service.asOwner(service.object))->loop().Guard([tickable] { tickable->Tick(); });
        else
            tickable->Tick();
    }
}

void Container::EndTasks() {
    for (std::size_t index = m_Made.size(); index-- > 0;) {
        const Service& service = *m_Made[index];
        if (service.asOwner) static_cast<Owner*>(service.asOwner(service.object))->End();
    }
}

Container::Service& Container::NewService(std::string_view name) {
    const auto found = m_Bindings.find(name);
    // Other classes may be bound under this name as an interface, so only a service of the same
    // name counts as a repeat.
    if (found != m_Bindings.end() &&
        std::ranges::any_of(found->second, [name](const Binding& binding) { return binding.service->name == name; }))
        throw std::logic_error(Format("{0} is registered twice in one scope", name));
    return *m_Services.emplace_back(std::make_unique<Service>(name));
}

void Container::Bind(std::string_view type, Binding binding) {
    auto& bindings = m_Bindings[type];
    // Expose binds one service's types in a run, so a look at the last binding is enough to drop a
    // type listed twice.
    if (bindings.empty() || bindings.back().service != binding.service) bindings.push_back(binding);
}

void Container::Unbind(std::string_view type) {
    const auto found = m_Bindings.find(type);
    if (found == m_Bindings.end()) throw std::logic_error(Format("Nothing is registered as {0} to take back", type));
    const std::vector<Binding> taken = std::move(found->second);
    m_Bindings.erase(found);
    // Start must not make, for its ticks, a class that nothing can ask for any more.
    for (const Binding& binding : taken) {
        const bool stillBound = std::ranges::any_of(m_Bindings, [&binding](const auto& entry) {
            return std::ranges::any_of(entry.second,
                                       [&binding](const Binding& other) { return other.service == binding.service; });
        });
        if (!stillBound) binding.service->asTickable = nullptr;
    }
}

void* Container::Instantiate(Service& service) {
    if (service.object) return service.object;
    // If Shop needs Bank and Bank needs Shop, both are on the stack when Shop comes up again, and
    // the chain reads "Shop needs Bank needs Shop".
    if (const auto first = std::ranges::find(m_BeingMade, &service); first != m_BeingMade.end()) {
        std::string chain;
        for (auto link = first; link != m_BeingMade.end(); ++link) chain += Format("{0} needs ", (*link)->name);
        throw std::logic_error(Format("Circular dependency: {0}{1}", chain, service.name));
    }
    m_BeingMade.push_back(&service);
    // Pops on a throw too, so a service that failed can be tried again.
    const ScopeGuard done([this] { m_BeingMade.pop_back(); });
    service.object = service.make(*this);
    m_Made.push_back(&service);
    return service.object;
}

void* Container::Resolve(std::string_view type) {
    const auto found = m_Bindings.find(type);
    if (found == m_Bindings.end()) return m_Parent ? m_Parent->Resolve(type) : nullptr;
    if (found->second.size() > 1) {
        throw std::logic_error(Format("{0} is registered as both {1} and {2}: ask for a std::vector of them", type,
                                      found->second[0].service->name, found->second[1].service->name));
    }
    const Binding binding = found->second.back();
    // The object is stored as its own class. The cast gives the address of the base that was asked
    // for, which may differ.
    return binding.cast(Instantiate(*binding.service));
}

void* Container::Require(std::string_view type) {
    if (void* object = Resolve(type)) return object;
    if (m_BeingMade.empty()) throw std::logic_error(Format("Nothing is registered as {0}", type));
    throw std::logic_error(Format("{0} needs {1}, but nothing is registered as that", m_BeingMade.back()->name, type));
}

std::vector<void*> Container::ResolveAll(std::string_view type) {
    // The parent's come first, then this scope's in the order of their registration.
    std::vector<void*> all = m_Parent ? m_Parent->ResolveAll(type) : std::vector<void*>();
    if (const auto found = m_Bindings.find(type); found != m_Bindings.end()) {
        for (const Binding& binding : found->second) all.push_back(binding.cast(Instantiate(*binding.service)));
    }
    return all;
}

} // namespace Engine
