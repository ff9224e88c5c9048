/* The engine layer's own version string, for diagnostics. */
const char* PDFCORE_LayerVersion(void)
{
    return "1";
}
