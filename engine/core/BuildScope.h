#pragma once
// Opens a build: objects and components created while any scope is open get their
// Awake/OnEnable when the outermost scope closes, in creation order. Scene builders
// and Instantiate open one so that settings are in place before Awake.

class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};
