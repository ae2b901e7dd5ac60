// Owns the precompiled headers every test executable reuses; it tests nothing.
int main() {
  return 0;
}
