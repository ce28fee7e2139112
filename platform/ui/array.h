#pragma once
// Control arrays: Text1(5) in the original is Text1(5) here. Elements are created by
// the layout table (design time) or by Load (run time); a handler connected to the
// array receives the element's index first, as the original's Index argument.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/vb/vb_error.h"

namespace ui {

class ArrayBase {
public:
    ArrayBase(Form* form, Kind kind, std::string name);
    virtual ~ArrayBase();
    ArrayBase(const ArrayBase&) = delete;
    ArrayBase& operator=(const ArrayBase&) = delete;

    const std::string& Name() const { return name_; }
    Kind kind() const { return kind_; }
    bool Exists(int index) const { return elements_.count(index) != 0; }
    Control* Element(int index) const;  // nullptr when absent
    // Creates element index (design time: no copying). Raises error 360 when it exists.
    Control& Create(int index);
    // Loads a new element at run time: a copy of the lowest element's design
    // (container, geometry, caption, colours, font), invisible as in the original.
    Control& Load(int index);
    // Removes an element again (error 340 when absent).
    void Unload(int index);
    std::vector<int> Indices() const;
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const;
    int UBound() const;

protected:
    virtual std::unique_ptr<Control> Make(int index) = 0;
    virtual void Bind(Control& element) = 0;
    Control& At(int index) const;

    Form* form_;
    Kind kind_;
    std::string name_;
    std::map<int, std::unique_ptr<Control>> elements_;
};

template <class T>
class Array : public ArrayBase {
public:
    Array(Form* form, std::string name) : ArrayBase(form, KindOf(), std::move(name)) {}

    // The element; error 340 when there is none with this index.
    T& operator()(int index) const { return static_cast<T&>(At(index)); }
    T& Item(int index) const { return (*this)(index); }

    // Connects a handler to every element, now and loaded later; it receives the
    // index first: Text32.Connect(&TextBox::Change, [this](int Index) { ... });
    template <class C, class... A, class Fn>
    void Connect(std::function<void(A...)> C::*event, Fn handler) {
        static_assert(std::is_base_of_v<C, T>, "the event belongs to another kind of control");
        binders_.push_back([event, handler](Control& c) {
            const int index = c.Index();
            static_cast<T&>(c).*event = [handler, index](A... args) { handler(index, std::forward<A>(args)...); };
        });
        for (auto& [i, e] : elements_) binders_.back()(*e);
    }

    // Elements in index order.
    template <class Fn>
    void ForEach(Fn fn) const {
        for (auto& [i, e] : elements_) fn(static_cast<T&>(*e));
    }

private:
    static Kind KindOf();
    std::unique_ptr<Control> Make(int index) override { return std::make_unique<T>(form_, name_, index); }
    void Bind(Control& element) override {
        for (auto& b : binders_) b(element);
    }
    std::vector<std::function<void(Control&)>> binders_;
};

template <class T>
Kind Array<T>::KindOf() {
    if constexpr (std::is_same_v<T, Label>) return Kind::Label;
    else if constexpr (std::is_same_v<T, TextBox>) return Kind::TextBox;
    else if constexpr (std::is_same_v<T, CommandButton>) return Kind::CommandButton;
    else if constexpr (std::is_same_v<T, CheckBox>) return Kind::CheckBox;
    else if constexpr (std::is_same_v<T, OptionButton>) return Kind::OptionButton;
    else if constexpr (std::is_same_v<T, ComboBox>) return Kind::ComboBox;
    else if constexpr (std::is_same_v<T, ListBox>) return Kind::ListBox;
    else if constexpr (std::is_same_v<T, Frame>) return Kind::Frame;
    else if constexpr (std::is_same_v<T, PictureBox>) return Kind::PictureBox;
    else if constexpr (std::is_same_v<T, Image>) return Kind::Image;
    else if constexpr (std::is_same_v<T, HScrollBar>) return Kind::HScrollBar;
    else if constexpr (std::is_same_v<T, VScrollBar>) return Kind::VScrollBar;
    else if constexpr (std::is_same_v<T, Timer>) return Kind::Timer;
    else if constexpr (std::is_same_v<T, SSTab>) return Kind::SSTab;
    else if constexpr (std::is_same_v<T, MSFlexGrid>) return Kind::MSFlexGrid;
    else if constexpr (std::is_same_v<T, Menu>) return Kind::Menu;
    else if constexpr (std::is_same_v<T, Line>) return Kind::Line;
    else static_assert(sizeof(T) == 0, "no control array of this type");
}

// An array created from a layout table without a member of the window class.
std::unique_ptr<ArrayBase> MakeArray(Kind kind, Form* form, std::string name);

}  // namespace ui
