#pragma once
// Content-stream processors that stand in front of another one and pass on, as they came, the
// operators they do not change themselves.

#include <mupdf/pdf.h>

namespace pdfcore {

// The processor behind p that the operators are passed on to (null: they are dropped), as the
// processor in front finds it.
using ProcessorBehind = pdf_processor* (*)(fz_context* ctx, pdf_processor* p);

// One operator passed on to the processor Behind gives, with its operands as they came.
template <ProcessorBehind Behind, auto Op> struct PassOn;
template <ProcessorBehind Behind, class... Operands,
          void (*pdf_processor::*Op)(fz_context*, pdf_processor*, Operands...)>
struct PassOn<Behind, Op>
{
    static void Call(fz_context* ctx, pdf_processor* p, Operands... operands)
    {
        pdf_processor* out = Behind(ctx, p);
        if (out && out->*Op)
            (out->*Op)(ctx, out, operands...);
    }
};

// Sets every operator of proc to be passed on to the processor Behind gives; the processor then
// sets the ones it handles itself.
template <ProcessorBehind Behind> void PassOnEveryOperator(pdf_processor* proc)
{
#define KV_FORWARD(op) proc->op = &PassOn<Behind, &pdf_processor::op>::Call
    KV_FORWARD(op_w);
    KV_FORWARD(op_j);
    KV_FORWARD(op_J);
    KV_FORWARD(op_M);
    KV_FORWARD(op_d);
    KV_FORWARD(op_ri);
    KV_FORWARD(op_i);
    KV_FORWARD(op_gs_begin);
    KV_FORWARD(op_gs_BM);
    KV_FORWARD(op_gs_ca);
    KV_FORWARD(op_gs_CA);
    KV_FORWARD(op_gs_SMask);
    KV_FORWARD(op_gs_end);
    KV_FORWARD(op_q);
    KV_FORWARD(op_Q);
    KV_FORWARD(op_cm);
    KV_FORWARD(op_m);
    KV_FORWARD(op_l);
    KV_FORWARD(op_c);
    KV_FORWARD(op_v);
    KV_FORWARD(op_y);
    KV_FORWARD(op_h);
    KV_FORWARD(op_re);
    KV_FORWARD(op_S);
    KV_FORWARD(op_s);
    KV_FORWARD(op_F);
    KV_FORWARD(op_f);
    KV_FORWARD(op_fstar);
    KV_FORWARD(op_B);
    KV_FORWARD(op_Bstar);
    KV_FORWARD(op_b);
    KV_FORWARD(op_bstar);
    KV_FORWARD(op_n);
    KV_FORWARD(op_W);
    KV_FORWARD(op_Wstar);
    KV_FORWARD(op_BT);
    KV_FORWARD(op_ET);
    KV_FORWARD(op_Tc);
    KV_FORWARD(op_Tw);
    KV_FORWARD(op_Tz);
    KV_FORWARD(op_TL);
    KV_FORWARD(op_Tf);
    KV_FORWARD(op_Tr);
    KV_FORWARD(op_Ts);
    KV_FORWARD(op_Td);
    KV_FORWARD(op_TD);
    KV_FORWARD(op_Tm);
    KV_FORWARD(op_Tstar);
    KV_FORWARD(op_TJ);
    KV_FORWARD(op_Tj);
    KV_FORWARD(op_squote);
    KV_FORWARD(op_dquote);
    KV_FORWARD(op_d0);
    KV_FORWARD(op_d1);
    KV_FORWARD(op_CS);
    KV_FORWARD(op_cs);
    KV_FORWARD(op_SC_pattern);
    KV_FORWARD(op_sc_pattern);
    KV_FORWARD(op_SC_shade);
    KV_FORWARD(op_sc_shade);
    KV_FORWARD(op_SC_color);
    KV_FORWARD(op_sc_color);
    KV_FORWARD(op_G);
    KV_FORWARD(op_g);
    KV_FORWARD(op_RG);
    KV_FORWARD(op_rg);
    KV_FORWARD(op_K);
    KV_FORWARD(op_k);
    KV_FORWARD(op_BI);
    KV_FORWARD(op_sh);
    KV_FORWARD(op_Do_image);
    KV_FORWARD(op_Do_form);
    KV_FORWARD(op_MP);
    KV_FORWARD(op_DP);
    KV_FORWARD(op_BMC);
    KV_FORWARD(op_BDC);
    KV_FORWARD(op_EMC);
    KV_FORWARD(op_BX);
    KV_FORWARD(op_EX);
    KV_FORWARD(op_gs_OP);
    KV_FORWARD(op_gs_op);
    KV_FORWARD(op_gs_OPM);
    KV_FORWARD(op_gs_UseBlackPtComp);
    KV_FORWARD(op_END);
#undef KV_FORWARD
}

} // namespace pdfcore
