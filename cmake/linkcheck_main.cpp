// The program each layer library is linked into whole, against the layers it declares
// and nothing else: it only has to link.
int main() {
    return 0;
}
